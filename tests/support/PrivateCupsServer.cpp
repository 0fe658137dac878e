/*
 * Starts a separate cupsd in a temporary folder and points this process and its children at it.
 * The start checks for root and cups-pdf, then launches: folders and configuration come first
 * because cupsd reads them at startup, and the CUPS environment is switched only once the socket
 * exists. Queues are added through command-line tools that find the server by that environment,
 * while jobs are read through libcups. Destruction stops the daemon and undoes the server choice.
 */
#include "PrivateCupsServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One of the server's configuration files in tests/support/cups, written
// into root with its folders filled in.
bool writeConfiguration(const QString& root, const QString& name) {
    QFile source(QStringLiteral(PRIVATE_CUPS_CONF_DIR "/") + name);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The file keeps a placeholder because the folder's path is known only at run time; each
    // occurrence is replaced.
    const QString text =
        QString::fromUtf8(source.readAll()).replace(QStringLiteral("@ROOT@"), root);
    QFile file(QDir(root).filePath(name));
    // A write may only reach QFile's buffer, so the flush is what makes a full disk count as a
    // failure here.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush();
}

// cups-pdf reads only /etc/cups/cups-pdf.conf; cupsd runs in a mount
// namespace of its own where this server's file is bound over that one.
const QString systemCupsPdfConf = QStringLiteral("/etc/cups/cups-pdf.conf");

} // namespace

std::unique_ptr<PrivateCupsServer> PrivateCupsServer::start(QString& whyNot) {
    if (geteuid() != 0) {
        whyNot = QStringLiteral("the private cupsd needs root: the cups-pdf backend runs as root");
        return nullptr;
    }
    if (!QFile::exists(systemCupsPdfConf)) {
        whyNot = QStringLiteral("cups-pdf is not installed");
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it. If the launch fails, the
    // destructor still stops a cupsd that was already running.
    std::unique_ptr<PrivateCupsServer> server(new PrivateCupsServer);
    if (!server->launch(whyNot))
        return nullptr;
    return server;
}

bool PrivateCupsServer::launch(QString& whyNot) {
    const QString root = dir_.path();
    // The socket's path must fit sockaddr_un; filters run as lp and must reach the spool.
    const QString socket = root + QStringLiteral("/cups.sock");
    // The size is taken in encoded bytes, since a non-ASCII letter can need several. "/cups.sock"
    // adds 10, so a root of 89 bytes gives 99 and passes, while one of 90 is refused.
    if (!dir_.isValid() || socket.toLocal8Bit().size() >= 100) {
        whyNot = QStringLiteral("no short temporary folder for the socket");
        return false;
    }
    ::chmod(QFile::encodeName(root).constData(), 0755);
    QDir folder(root);
    for (const char* sub : {"spool", "cache", "state", "log", "pdf"})
        folder.mkdir(QString::fromLatin1(sub));
    // Filters run as lp and write their temporary files here.
    for (const char* sub : {"tmp", "pdfspool"}) {
        // The umask limits the mode mkdir gives, so chmod sets it afterwards: every user may
        // write, and the sticky bit keeps users from removing each other's files.
        folder.mkdir(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(folder.filePath(QString::fromLatin1(sub))).constData(), 01777);
    }
    if (!writeConfiguration(root, QStringLiteral("cupsd.conf")) ||
        !writeConfiguration(root, QStringLiteral("cups-files.conf")) ||
        !writeConfiguration(root, QStringLiteral("cups-pdf.conf"))) {
        whyNot = QStringLiteral("the configuration could not be written");
        return false;
    }

    // Dies with this process, however it ends.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // Private propagation keeps the bind mount out of the rest of the system. The shell gets
    // "cupsd" as $0 and root as $1, quoted so that a path with spaces stays whole. With exec,
    // cupsd takes over the shell's process, so the signals sent through cupsd_ reach the daemon
    // itself.
    cupsd_.start(QStringLiteral("unshare"),
                 {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                  QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("mount --bind \"$1/cups-pdf.conf\" %1 && "
                                 "exec cupsd -f -c \"$1/cupsd.conf\" -s \"$1/cups-files.conf\"")
                      .arg(systemCupsPdfConf),
                  QStringLiteral("cupsd"), root});
    if (!cupsd_.waitForStarted(5000)) {
        whyNot = QStringLiteral("unshare or cupsd could not be started");
        return false;
    }
    const QDeadlineTimer deadline(10000);
    // Having started means only that unshare runs; the socket shows that cupsd listens. A process
    // that has ended stops the wait at once, and its merged output goes into whyNot.
    while (!QFile::exists(socket)) {
        if (cupsd_.state() != QProcess::Running || deadline.hasExpired()) {
            whyNot = QStringLiteral("cupsd did not start: ") +
                     QString::fromLocal8Bit(cupsd_.readAll()).trimmed();
            return false;
        }
        QThread::msleep(20);
    }

    // Only the test process and its children speak to this server.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    qputenv("CUPS_SERVERROOT", root.toLocal8Bit());
    // Either variable would take precedence over the server's own default printer.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // The environment serves child programs; libcups may already have settled on a server here, so
    // it is told directly.
    cupsSetServer(socket.toLocal8Bit().constData());
    return true;
}

// cupsd must be gone before dir_, destroyed after this body, removes the folder it works in. It
// gets five seconds to end by itself before it is killed.
PrivateCupsServer::~PrivateCupsServer() {
    if (cupsd_.state() == QProcess::Running) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(5000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    qunsetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVERROOT");
    // Null sends libcups back to its default choice, which CUPS_SERVER would still steer, so the
    // variable is removed first.
    cupsSetServer(nullptr);
}

bool PrivateCupsServer::administer(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The exit code means something only after a normal exit; a crash or a timeout counts as
    // failure too.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool PrivateCupsServer::addPdfQueue(const QString& name) {
    if (!administer(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                     QStringLiteral("-E"), QStringLiteral("-P"),
                     QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")}))
        return false;
    // If setting the default fails, the flag stays false although the queue exists, and the next
    // queue added tries to become the default.
    if (hasDefault_)
        return true;
    hasDefault_ = administer(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
    return hasDefault_;
}

QList<PrivateCupsServer::Job> PrivateCupsServer::jobs(Jobs which) const {
    cups_job_t* listed = nullptr;
    // The null name and the 0 ask for all printers and all users. A failure gives a negative
    // count, which skips the loop and returns an empty list, just as no jobs would.
    const int count =
        cupsGetJobs(&listed, nullptr, 0,
                    which == Jobs::Completed ? CUPS_WHICHJOBS_COMPLETED : CUPS_WHICHJOBS_ACTIVE);
    QList<Job> found;
    for (int i = 0; i < count; ++i)
        found.append({QString::fromUtf8(listed[i].title), listed[i].state});
    cupsFreeJobs(count, listed);
    return found;
}

bool PrivateCupsServer::hasActiveJobs() const {
    // A held or stopped job waits for someone: it will not print by itself.
    const QList<Job> unfinished = jobs(Jobs::Unfinished);
    return std::any_of(unfinished.begin(), unfinished.end(), [](const Job& job) {
        return job.state == IPP_JSTATE_PENDING || job.state == IPP_JSTATE_PROCESSING;
    });
}

QString PrivateCupsServer::errorLog() const {
    QFile log(dir_.filePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
