/*
 * Turns edits in the window into writes of one recovery file, and at start offers back the work an
 * ended program left behind. Both the typing timer and stepEnded() lead to writeNow(), which
 * fetches the texts through the window's callbacks and hands them to a writer made on first need.
 * Problems travel the other way, from the writer through the event queue of the window object.
 * Until keepIn() has set a folder, edits write nothing and offerLeftWork() returns at once.
 */
#include "RecoveryKeeper.h"

#include "ui/language/LanguageText.h"

#include <QDateTime>
#include <QFileInfo>

namespace ui {

namespace {

constexpr int typingWriteDelayMs = 2000;

// The name the clerk typed, else the file it belongs to.
QString workName(const files::RecoveryContent& content) {
    const QString name = QString::fromStdU16String(content.employeeName).simplified();
    if (!name.isEmpty())
        return name;
    return QFileInfo(content.filePath).fileName();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(QObject* windowObject, Window window)
    : windowObject_(windowObject), window_(std::move(window)) {
    typing_.setSingleShot(true);
    typing_.setInterval(typingWriteDelayMs);
    QObject::connect(&typing_, &QTimer::timeout, windowObject_, [this] { writeNow(); });
}

// The writer carries out what is still waiting before the lock goes.
RecoveryKeeper::~RecoveryKeeper() {
    writer_.reset();
}

void RecoveryKeeper::changed() {
    // A running timer is not restarted, so steady typing cannot put the write off: changes at 0,
    // 1.5 and 1.9 seconds are written together at 2 seconds.
    if (folder_ && !typing_.isActive())
        typing_.start();
}

void RecoveryKeeper::stepEnded() {
    typing_.stop();
    writeNow();
}

void RecoveryKeeper::discard() {
    typing_.stop();
    if (writer_)
        writer_->remove();
}

void RecoveryKeeper::writeNow() {
    if (!window_.unsaved())
        return;
    if (files::RecoveryWriter* w = writer()) {
        files::RecoveryContent copy = window_.copyTexts();
        copy.writtenAt = QDateTime::currentMSecsSinceEpoch();
        w->write(std::move(copy));
    }
}

files::RecoveryWriter* RecoveryKeeper::writer() {
    // After a failure neither file_ nor writer_ is set, so the next write tries again to create
    // the file.
    if (!writer_ && folder_ && !file_) {
        std::optional<files::RecoveryFile> own = files::RecoveryFile::createOwn(*folder_);
        if (!own) {
            folderFailed_ = true;
            window_.showWriteProblem(files::FileProblem::FolderMissing);
            return nullptr;
        }
        // The window is told that the problem is over only if a failure was reported before, and
        // only once.
        if (std::exchange(folderFailed_, false))
            window_.showWriteProblem(std::nullopt);
        writeInto(std::move(*own));
    }
    return writer_.get();
}

void RecoveryKeeper::writeInto(files::RecoveryFile file) {
    file_ = std::move(file);
    // The writer's thread tells the window through its event queue.
    writer_ = std::make_unique<files::RecoveryWriter>(
        file_->path(), [object = windowObject_, show = window_.showWriteProblem](
                           std::optional<files::FileProblem> problem) {
            // The callback holds the object and a copy of the function, not the keeper. Queuing on
            // the object makes the function run on that object's thread.
            QMetaObject::invokeMethod(
                object, [show, problem] { show(problem); }, Qt::QueuedConnection);
        });
}

void RecoveryKeeper::offerLeftWork(Dialogs& dialogs, QWidget* parent, model::UiLanguage language) {
    if (!folder_)
        return;
    while (std::optional<files::RecoveryFile> left = files::RecoveryFile::claimOrphan(*folder_)) {
        const std::variant<files::RecoveryContent, files::FileProblem> read = left->read();
        // This points into read, not into left, so it stays valid when left is moved into the
        // writer below.
        const auto* content = std::get_if<files::RecoveryContent>(&read);
        if (!content) {
            left->setAside(QStringLiteral("broken"));
            dialogs.showRecoveryBroken(parent, language, left->path() + QStringLiteral(".broken"));
            // A broken file does not end the search. The first readable one does, whatever the
            // answer.
            continue;
        }
        const QString when = QDateTime::fromMSecsSinceEpoch(content->writtenAt)
                                 .toLocalTime()
                                 .toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        const QString question =
            languageText(language, &WindowTexts::recoveryFound).arg(when, workName(*content));
        switch (dialogs.askRestore(parent, language, question)) {
        case Dialogs::RestoreAnswer::Restore:
            window_.restore(*content);
            // The work goes on in the file it came from, so that it is never
            // without a copy on disk.
            if (!writer_)
                writeInto(std::move(*left));
            stepEnded();
            return;
        case Dialogs::RestoreAnswer::Discard:
            left->setAside(QStringLiteral("discarded"));
            return;
        case Dialogs::RestoreAnswer::Cancel:
            return;
        }
    }
}

} // namespace ui
