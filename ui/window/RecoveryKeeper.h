#pragma once

#include "files/RecoveryFiles.h"
#include "files/RecoveryWriter.h"
#include "ui/dialogs/Dialogs.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace ui {

// Keeps a copy of unsaved work in a recovery file of this program's own, so
// that a crash, a killed session or a power cut loses at most the edit under
// way. The window hands over a copy of its texts after each finished edit
// and command, and at the latest two seconds into typing; the writing runs
// on the writer's thread, never on the window's.
class RecoveryKeeper {
public:
    struct Window {
        std::function<files::RecoveryContent()> copyTexts;
        std::function<bool()> unsaved;
        // On the window's thread: why the copy cannot be written, or nothing
        // once it can again.
        std::function<void(std::optional<files::FileProblem>)> showWriteProblem;
        std::function<void(const files::RecoveryContent&)> restore;
    };

    // Nothing is kept until a folder is given (the tests' windows).
    RecoveryKeeper(QObject* windowObject, Window window);
    ~RecoveryKeeper();

    void keepIn(const QString& folder) { folder_ = folder; }

    // A text changed: the copy follows within two seconds.
    void changed();
    // An edit or a command is finished: the copy follows now.
    void stepEnded();
    // Nothing is left to lose (saved, opened, emptied, closed): the file goes.
    void discard();

    // At start: asks about the newest work left by a program that ended, and
    // restores it, sets it aside or leaves it for the next start. Files that
    // cannot be trusted are set aside as broken, the clerk told of each.
    void offerLeftWork(Dialogs& dialogs, QWidget* parent, model::UiLanguage language);

private:
    void writeNow();
    files::RecoveryWriter* writer();
    void writeInto(files::RecoveryFile file);

    std::optional<QString> folder_;
    QObject* windowObject_;
    Window window_;
    QTimer typing_;
    std::optional<files::RecoveryFile> file_;
    std::unique_ptr<files::RecoveryWriter> writer_;
    bool folderFailed_ = false; // told until the folder can be made
};

} // namespace ui
