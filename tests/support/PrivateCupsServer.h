#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cups/ipp.h>
#include <memory>

// A cupsd of the test's own: its configuration, spool, cache and logs in a
// temporary folder, reached only through a Unix socket there. The system's
// scheduler, queues and default printer are never read or changed. The
// server dies with the test process, even when that one crashes.
class PrivateCupsServer {
public:
    // The running server, its socket made this process's CUPS server; null
    // with the reason in whyNot when cupsd cannot run here.
    static std::unique_ptr<PrivateCupsServer> start(QString& whyNot);
    ~PrivateCupsServer();

    // Adds a cups-pdf queue that writes into pdfFolder(); the first one added
    // becomes the server's default.
    bool addPdfQueue(const QString& name);
    // Runs one CUPS administration command (cupsreject, cupsdisable...)
    // against this server.
    bool administer(const QString& program, const QStringList& arguments);

    QString pdfFolder() const { return dir_.filePath(QStringLiteral("pdf")); }
    struct Job {
        QString title;
        ipp_jstate_t state;
    };
    enum class Jobs { Unfinished, Completed };
    // The jobs not yet finished, however stuck, or those finished.
    QList<Job> jobs(Jobs which) const;
    // Whether the server still has jobs pending or printing.
    bool hasActiveJobs() const;
    // Whether the server holds any job not yet finished, however stuck.
    bool hasJobs() const { return !jobs(Jobs::Unfinished).isEmpty(); }
    // What the server logged, for a failure's message.
    QString errorLog() const;

private:
    PrivateCupsServer() = default;
    bool launch(QString& whyNot);

    QTemporaryDir dir_;
    QProcess cupsd_;
    bool hasDefault_ = false;
};
