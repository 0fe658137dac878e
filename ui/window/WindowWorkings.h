#pragma once

#include "Environment.h"
#include "FormControls.h"
#include "OptionMarks.h"
#include "RecoveryKeeper.h"
#include "WindowGeometry.h"
#include "files/FileCommands.h"
#include "model/Worksheet.h"
#include "settings/RecentFiles.h"
#include "ui/language/InterfaceLanguage.h"
#include "ui/print/PrintCommand.h"
#include "worksheet/FieldBehaviour.h"
#include "worksheet/InputModes.h"
#include "worksheet/PeriodPaste.h"
#include "worksheet/RowCommands.h"
#include "worksheet/UndoHistory.h"
#include "worksheet/UnsavedChanges.h"
#include "worksheet/View.h"

#include <functional>
#include <memory>
#include <optional>

class QMainWindow;
class QMenu;

namespace ui {

class FieldMirror;
class MenuCommands;

// The rules and commands behind the window, made and joined in the order they
// rely on. Each change of the worksheet reaches, after the mirror, the field
// behaviour, the unsaved-changes mark, the recovery copy and the undo history,
// in that order.
class WindowWorkings {
public:
    // What the workings need of the window around them.
    struct Window {
        QMainWindow& window;
        worksheet::View& view;
        files::FileWindow& fileWindow;
        WindowGeometry& geometry;
        Environment& environment;
        const FormControls& controls;
        QMenu* recentMenu;
        model::Worksheet& sheet;
        FieldMirror& mirror; // already showing the worksheet
        OptionMarks& optionMarks;
        settings::RecentFiles& recentFiles;
        std::function<LanguageTargets()> languageTargets;
        std::function<void(std::optional<files::FileProblem>)> showRecoveryProblem;
    };

    explicit WindowWorkings(Window window);
    ~WindowWorkings();

    worksheet::FieldBehaviour& behaviour() { return *behaviour_; }
    worksheet::UndoHistory& history() { return *history_; }
    RecoveryKeeper& recovery() { return *recovery_; }
    MenuCommands& commands() { return *commands_; }

private:
    // The copy kept for recovery, and its restore when the clerk takes it.
    files::RecoveryContent copyForRecovery() const;
    void restoreRecovered(const files::RecoveryContent& content);

    model::Worksheet& sheet_;
    OptionMarks& optionMarks_;
    std::unique_ptr<worksheet::FieldBehaviour> behaviour_;
    std::unique_ptr<worksheet::RowCommands> rowCommands_;
    std::unique_ptr<worksheet::InputModes> inputModes_;
    std::unique_ptr<files::FileCommands> fileCommands_;
    std::unique_ptr<worksheet::UnsavedChanges> unsavedChanges_;
    std::unique_ptr<worksheet::PeriodPaste> periodPaste_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    PrintCommand printCommand_;
    std::unique_ptr<worksheet::UndoHistory> history_;
    std::unique_ptr<MenuCommands> commands_;
};

} // namespace ui
