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

#include <QString>
#include <functional>
#include <vector>

class QMainWindow;
class QMenu;

namespace ui {

// The handlers of the menu items, the buttons and the note markers, and the
// commands the window runs on its own (closing, a file named at start, work
// left behind). Each command ends a step for recovery; the undoable ones are
// recorded as one step each.
class MenuCommands {
public:
    // What the commands work on.
    struct Parts {
        QMainWindow& window;
        Environment& environment;
        const FormControls& controls;
        WindowGeometry& geometry;
        model::Worksheet& sheet;
        worksheet::FieldBehaviour& behaviour;
        worksheet::RowCommands& rowCommands;
        worksheet::InputModes& inputModes;
        files::FileCommands& fileCommands;
        worksheet::UnsavedChanges& unsavedChanges;
        worksheet::PeriodPaste& periodPaste;
        worksheet::UndoHistory& history;
        settings::RecentFiles& recentFiles;
        RecoveryKeeper& recovery;
        OptionMarks& optionMarks;
        PrintCommand& printCommand;
        std::function<LanguageTargets()> languageTargets;
    };

    MenuCommands(Parts parts, QMenu* recentMenu);

    // Connects every menu item, button and note marker to its handler.
    void connectHandlers();

    // What leaves the worksheet behind, for the question about unsaved work.
    enum class Leaving { Close, NewWorksheet, OpenFile };
    // Asks about work that would be lost; false when the worksheet is to stay.
    bool mayLeave(Leaving leaving);
    // Pastes periods as one command; with a date field's paste, only a block
    // of periods is taken, a date is left to the field.
    bool takeDateFieldPaste(const QString& text);
    void openNamedFile(const QString& path);
    void offerLeftWork();
    // Each kind of settings problem met so far, once in a run.
    void tellSettingsProblems();
    // The recent files menu is offered while the file commands are, and
    // while it lists a file.
    void offerRecentFiles(bool offered);
    void refreshRecentMenuEnabled();

private:
    model::Options options() const { return parts_.optionMarks.options(); }
    bool saveFile();
    // Undo or redo, the focus kept where it was when the step put back
    // shows the field again.
    void keepingFocus(const std::function<void()>& step);
    void StartPrint_Click();
    void Label5_Click(int row);
    void editNote(int row);
    void CopyTable_Click();
    void pastePeriods(const QString& text);
    // The recent files as the menu offers them: one item each, enabled while
    // its file is there.
    void fillRecentMenu();
    void openRecentFile(const QString& path);

    Parts parts_;
    QMenu* recentMenu_;
    bool fileCommandsEnabled_ = true;
};

} // namespace ui
