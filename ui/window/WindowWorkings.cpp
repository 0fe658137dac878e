/*
 * Creates the objects that work behind the window and connects them around one shared worksheet.
 * The constructor makes them in order of need, since later ones are given references to earlier
 * ones, and connects the menu handlers last. A change in the sheet is passed on to the recovery
 * keeper, and the sheet's unsaved state drives the window's modified mark. Recovered content
 * travels the other way, back into the sheet.
 */
#include "WindowWorkings.h"

#include "FieldMirror.h"
#include "LineBreaks.h"
#include "MenuCommands.h"
#include "files/TypedRows.h"
#include "ui/language/WindowTexts.h"

#include <QMainWindow>

namespace ui {

using model::Field;

WindowWorkings::WindowWorkings(Window w)
    : sheet_(w.sheet), optionMarks_(w.optionMarks),
      printCommand_(&w.window, w.environment.dialogs) {
    Dialogs& dialogs = w.environment.dialogs;
    QMainWindow& window = w.window;
    // Comes first: the row commands, input modes, period paste, undo history and mirror are all
    // given this object.
    behaviour_ = std::make_unique<worksheet::FieldBehaviour>(sheet_, w.view);
    rowCommands_ = std::make_unique<worksheet::RowCommands>(sheet_, *behaviour_, w.view);
    inputModes_ = std::make_unique<worksheet::InputModes>(sheet_, *behaviour_, w.view);
    fileCommands_ = std::make_unique<files::FileCommands>(sheet_, dialogs, w.fileWindow);
    periodPaste_ = std::make_unique<worksheet::PeriodPaste>(
        sheet_, *behaviour_,
        worksheet::PeriodPaste::Window{
            [this, &dialogs, &window] {
                return dialogs.askReplaceFilledRows(&window, optionMarks_.options().language);
            },
            [this, &dialogs, &window](const worksheet::PeriodPaste::Count& count) {
                dialogs.showPasteCount(&window, count, optionMarks_.options().language);
            }});
    // The starting totals are written before recovery, unsaved changes and undo are attached to
    // the sheet, so they come ahead of everything that watches for edits.
    sheet_.setText(Field::CalendarTotal,
                   fromEditorText(editorText(*w.controls.textBox(Field::CalendarTotal))));
    sheet_.setText(Field::PreferentialTotal, russianWindowTexts.emptyTotal);
    // The keeper and unsavedChanges_ refer to each other through callbacks. The keeper is made
    // first, so its question about unsaved changes may only be asked once the next statement is
    // done.
    recovery_ = std::make_unique<RecoveryKeeper>(
        &window, RecoveryKeeper::Window{
                     [this] { return copyForRecovery(); },
                     [this] { return unsavedChanges_->any(); }, w.showRecoveryProblem,
                     [this](const files::RecoveryContent& content) { restoreRecovered(content); }});
    unsavedChanges_ =
        std::make_unique<worksheet::UnsavedChanges>(sheet_, [this, &window](bool unsaved) {
            window.setWindowModified(unsaved);
            // With nothing unsaved there is nothing left to recover, so the copy is dropped.
            if (!unsaved)
                recovery_->discard();
        });
    sheet_.addObserver([this](Field, int) { recovery_->changed(); });
    history_ = std::make_unique<worksheet::UndoHistory>(sheet_, *behaviour_, *inputModes_, w.view);
    // commands_ does not exist yet here; the callback reads it only when a paste arrives.
    w.mirror.bind(*behaviour_,
                  [this](const QString& text) { return commands_->takeDateFieldPaste(text); });
    commands_ = std::make_unique<MenuCommands>(
        MenuCommands::Parts{window, w.environment, w.controls, w.geometry, sheet_, *behaviour_,
                            *rowCommands_, *inputModes_, *fileCommands_, *unsavedChanges_,
                            *periodPaste_, *history_, w.recentFiles, *recovery_, optionMarks_,
                            printCommand_, std::move(w.languageTargets)},
        w.recentMenu);
    commands_->connectHandlers();
}

WindowWorkings::~WindowWorkings() = default;

files::RecoveryContent WindowWorkings::copyForRecovery() const {
    // Mode and file go along with the sheet because restoreRecovered() needs them to switch the
    // entry mode and link the file again.
    return files::recoveryCopyOf(sheet_, optionMarks_.options().inputMode,
                                 fileCommands_->fileInForce());
}

// As an open would show it, linked to its file, under the options in force;
// the typed intervals come last, over the results computed from the dates.
void WindowWorkings::restoreRecovered(const files::RecoveryContent& content) {
    const bool intervalEntry = content.inputMode == model::InputMode::Interval;
    if (intervalEntry)
        inputModes_->SelInterval_Click();
    // The recalculation is left to this method, which runs it once below for all rows.
    behaviour_->writeRows(files::typedRowWrites(content.rows),
                          worksheet::AfterWriting::LeaveToCaller);
    sheet_.setText(Field::EmployeeName, content.employeeName);
    fileCommands_->linkTo(content.filePath);
    behaviour_->recalculateAll();
    if (intervalEntry) {
        for (int i = 0; i < model::Worksheet::rowCount; ++i)
            sheet_.setText(Field::PreferentialResult, i,
                           content.rows[static_cast<std::size_t>(i)].interval);
        // The totals were computed before the typed intervals went in, so they are brought up to
        // date here.
        behaviour_->calculation().refreshTotals();
    }
}

} // namespace ui
