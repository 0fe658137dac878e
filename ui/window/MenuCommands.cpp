/*
 * Turns clicks on menu items, buttons and note markers into calls on the objects in parts_. A
 * command that is to be undone passes through history.record, and the click wrappers then tell
 * recovery that the step has ended. Questions about unsaved work are put before recording starts,
 * so a refusal leaves no step behind. The options are read afresh from the menu marks whenever a
 * command needs them, so no copy here can go stale.
 */
#include "MenuCommands.h"

#include "FieldUndoFirst.h"
#include "NoteMarker.h"
#include "ScreenLayouts.h"
#include "ui/dialogs/HelpMenu.h"
#include "worksheet/PastedPeriods.h"
#include "worksheet/WorksheetTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ui {

using model::Field;

// Parts is mostly references, so the objects behind it must outlive this one. Nothing is connected
// yet; that waits for connectHandlers.
MenuCommands::MenuCommands(Parts parts, QMenu* recentMenu)
    : parts_(std::move(parts)), recentMenu_(recentMenu) {}

// To be run once: a second run would connect the handlers again, and one click would then toggle
// an option twice and leave it as it was.
void MenuCommands::connectHandlers() {
    // Qt flips a checkable item's mark before the handler runs; the handlers
    // decide the marks themselves, from the state before the click.
    auto onClick = [this](MenuItem item, auto handler) {
        // The window is the context object of the connections, so they end with it.
        QAction* action = parts_.controls.menuItem(item);
        QObject::connect(action, &QAction::triggered, &parts_.window,
                         [this, action, handler](bool checked) {
                             // With Dayout off, Qt passes checked as true; the mark is set back to
                             // off, and the option's handler then reads off and turns it on.
                             if (action->isCheckable())
                                 action->setChecked(!checked);
                             handler();
                             // Told after the handler has returned, so recovery meets the
                             // worksheet as the whole command left it.
                             parts_.recovery.stepEnded();
                         });
    };
    // Commands are undone and redone as one step each.
    auto recorded = [this](auto command) {
        // Wrapping does not run the command; it gives a handler that records it anew at each
        // click. The menu items and the buttons can therefore share one wrapped command.
        return [this, command] { parts_.history.record(command); };
    };
    onClick(MenuItem::Raschet, recorded([this] { parts_.behaviour.recalculateAll(); }));
    onClick(MenuItem::TekData, recorded([this] { parts_.behaviour.currentDateCommand(); }));
    onClick(MenuItem::Exit1, [this] { parts_.window.close(); });
    const auto insertRow = recorded([this] { parts_.rowCommands.insertRow(); });
    const auto deleteRow = recorded([this] { parts_.rowCommands.deleteRow(); });
    const auto newWorksheet = recorded([this] {
        parts_.rowCommands.newWorksheet();
        // Inside the recorded command, so clearing the sheet and dropping its file belong to one
        // step.
        parts_.fileCommands.unlink();
    });
    onClick(MenuItem::NewSchet, [this, newWorksheet] {
        // Asked outside the record: a save made in answer to the question is no part of the step
        // that undo takes back.
        if (mayLeave(Leaving::NewWorksheet))
            newWorksheet();
    });
    onClick(MenuItem::AddStr, insertRow);
    onClick(MenuItem::DelStr, deleteRow);
    onClick(MenuItem::SelPeriod, recorded([this] { parts_.inputModes.SelPeriod_Click(); }));
    onClick(MenuItem::SelInterval, recorded([this] { parts_.inputModes.SelInterval_Click(); }));
    onClick(MenuItem::SaveFile, [this] { saveFile(); });
    const auto openFile = recorded([this] {
        // Only an opening that succeeded counts as saved; otherwise the unsaved changes stay known
        // and are asked about later.
        if (parts_.fileCommands.OpenFile_Click())
            parts_.unsavedChanges.markSaved();
    });
    onClick(MenuItem::OpenFile, [this, openFile] {
        if (mayLeave(Leaving::OpenFile))
            openFile();
    });
    onClick(MenuItem::CopyTable, [this] { CopyTable_Click(); });
    onClick(MenuItem::PastePeriods, [this] { pastePeriods(QGuiApplication::clipboard()->text()); });
    QObject::connect(recentMenu_, &QMenu::aboutToShow, &parts_.window,
                     [this] { fillRecentMenu(); });
    // Sets the starting state. A disabled menu cannot be opened, so filling it on aboutToShow is
    // not enough to enable it.
    refreshRecentMenuEnabled();
    // Undo and redo move through the history and so are not recorded themselves.
    onClick(MenuItem::Undo, [this] { keepingFocus([this] { parts_.history.undo(); }); });
    onClick(MenuItem::Redo, [this] { keepingFocus([this] { parts_.history.redo(); }); });
    // The clerks' other programs redo with Ctrl+Y.
    parts_.controls.menuItem(MenuItem::Redo)
        ->setShortcuts({parts_.controls.menuItem(MenuItem::Redo)->shortcut(),
                        QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The history calls this with what it can offer, and the two menu items follow it.
    parts_.history.setOffers([this](bool canUndo, bool canRedo) {
        parts_.controls.menuItem(MenuItem::Undo)->setEnabled(canUndo);
        parts_.controls.menuItem(MenuItem::Redo)->setEnabled(canRedo);
    });
    auto* fieldUndoFirst = new FieldUndoFirst(&parts_.window);
    // Only the text fields get the filter, since other controls have no text undo of their own.
    // One filter object, owned by the window, serves them all.
    for (QWidget* field : parts_.controls.all())
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field))
            field->installEventFilter(fieldUndoFirst);
    onClick(MenuItem::StartPrint, [this] { StartPrint_Click(); });
    // They recalculate nothing; the results they leave behind say so. An
    // option that cannot be kept for the next start is told when it is chosen.
    const auto switched = [this](auto option) {
        // The order matters: the option changes first, then the behaviour is told, and last come
        // the problems that storing the option may have raised. None of it is recorded as an undo
        // step.
        return [this, option] {
            option();
            parts_.behaviour.optionSwitched();
            tellSettingsProblems();
        };
    };
    onClick(MenuItem::dayout, switched([this] { parts_.optionMarks.dayout_Click(); }));
    onClick(MenuItem::kof05, switched([this] { parts_.optionMarks.kof05_Click(); }));
    onClick(MenuItem::gragd, switched([this] { parts_.optionMarks.gragd_Click(); }));
    onClick(MenuItem::Sila, switched([this] { parts_.optionMarks.Sila_Click(); }));
    // A language switch is told after its step, which stays as it was.
    const auto thenTold = [this](auto command) {
        return [this, command] {
            command();
            tellSettingsProblems();
        };
    };
    onClick(MenuItem::Russian,
            thenTold(recorded([this] { Russian_Click(parts_.languageTargets()); })));
    onClick(MenuItem::Ukraine,
            thenTold(recorded([this] { Ukraine_Click(parts_.languageTargets()); })));
    onClick(MenuItem::monit640, [this] { monit640_Click(parts_.controls, parts_.geometry); });
    onClick(MenuItem::Monit600, [this] { monit600_Click(parts_.controls, parts_.geometry); });
    onClick(MenuItem::MyContestHelp, [] { MyContestHelp_Click(); });
    onClick(MenuItem::HelpOnline, [this] { HelpOnline_Click(parts_.environment.addresses); });
    onClick(MenuItem::MyAbout, [this] {
        const model::Options o = options();
        MyAbout_Click(&parts_.window, o.enterpriseType, o.language, parts_.environment.addresses);
    });
    // Markers carry a plain callback instead of a Qt signal, so they bypass onClick and editNote
    // has to end the recovery step itself. The row is captured by value, as the loop variable is
    // gone when the click comes.
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        parts_.controls.noteMarker(row)->onClick = [this, row] { Label5_Click(row); };
    const auto onButton = [this](Panel button, auto handler) {
        // The cast is unchecked: a panel passed here must really be a QPushButton.
        QObject::connect(static_cast<QPushButton*>(parts_.controls.panel(button)),
                         &QPushButton::clicked, &parts_.window, [this, handler] {
                             handler();
                             parts_.recovery.stepEnded();
                         });
    };
    onButton(Panel::InsertButton, insertRow);
    onButton(Panel::DeleteButton, deleteRow);
    onButton(Panel::DateButton,
             [this] { parts_.history.record([this] { parts_.behaviour.currentDateCommand(); }); });
    onButton(Panel::PrintButton, [this] { StartPrint_Click(); });
}

// The step may hide the focused field and show it again, and Qt moves the focus away when a widget
// is hidden. The focus is put back only if it has moved and the field is visible; with no focus at
// the start nothing is done. The step must not delete the field, since the pointer is used
// afterwards.
void MenuCommands::keepingFocus(const std::function<void()>& step) {
    QWidget* focused = QApplication::focusWidget();
    step();
    if (focused && focused != QApplication::focusWidget() && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

// The result also answers mayLeave: a save that did not go through keeps the worksheet where it
// is.
bool MenuCommands::saveFile() {
    const bool saved = parts_.fileCommands.SaveFile_Click();
    if (saved)
        parts_.unsavedChanges.markSaved();
    return saved;
}

// Interval entry offers no save: no file holds the intervals, and there the
// clerk is asked only whether to go on without them.
bool MenuCommands::mayLeave(Leaving leaving) {
    if (options().inputMode == model::InputMode::Interval) {
        // Opening a file asks nothing in this mode. Closing or starting anew passes without a
        // question only when no intervals are typed and nothing but the name is unsaved.
        if (leaving == Leaving::OpenFile ||
            (!parts_.inputModes.intervalsTyped() && !parts_.unsavedChanges.anyBesidesName()))
            return true;
        return parts_.environment.dialogs.askLeaveIntervals(
            &parts_.window, options().language,
            leaving == Leaving::Close ? Dialogs::LeavingIntervals::Close
                                      : Dialogs::LeavingIntervals::NewWorksheet);
    }
    if (!parts_.unsavedChanges.any())
        return true;
    switch (parts_.environment.dialogs.askSaveChanges(&parts_.window, options().language)) {
    case Dialogs::UnsavedAnswer::Save:
        // Choosing to save is not enough to leave; the save must also succeed.
        return saveFile();
    case Dialogs::UnsavedAnswer::Discard:
        return true;
    case Dialogs::UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

// Results that do not follow the options are never printed unnoticed.
void MenuCommands::StartPrint_Click() {
    // The question belongs to period mode; in interval mode printing goes straight on.
    if (parts_.behaviour.resultsStale() && options().inputMode == model::InputMode::Period) {
        switch (parts_.environment.dialogs.askRecalculateBeforePrint(&parts_.window,
                                                                     options().language)) {
        case Dialogs::PrintAnswer::Recalculate:
            // Recalculating is a step of its own, so undo can take it back after the printing.
            parts_.history.record([this] { parts_.behaviour.recalculateAll(); });
            break;
        case Dialogs::PrintAnswer::AsShown:
            break;
        case Dialogs::PrintAnswer::Cancel:
            return;
        }
    }
    const model::Options o = options();
    parts_.printCommand.run(parts_.sheet, o.inputMode, o.language);
}

void MenuCommands::Label5_Click(int row) {
    parts_.history.record([this, row] { editNote(row); });
}

void MenuCommands::editNote(int row) {
    std::optional<model::Text> note = parts_.environment.dialogs.editNote(
        &parts_.window, row, parts_.sheet.row(row).note, options().language);
    // No value means the note stays as it is. An empty text is still a value and is written, which
    // clears the note.
    if (note)
        parts_.sheet.setText(Field::Note, row, std::move(*note));
    // The markers keep their own state, so they must be refreshed for the background to follow the
    // note.
    parts_.behaviour.refreshNoteMarkers();
    parts_.recovery.stepEnded();
}

void MenuCommands::offerLeftWork() {
    parts_.recovery.offerLeftWork(parts_.environment.dialogs, &parts_.window, options().language);
}

void MenuCommands::CopyTable_Click() {
    const worksheet::WorksheetTable table =
        worksheet::worksheetTable(parts_.sheet, tableHeadings(options().language));
    // The clipboard takes ownership of the data, so it is not deleted here. Both forms are
    // offered, and the program pasted into picks the one it can use.
    auto* data = new QMimeData;
    data->setText(QString::fromStdU16String(table.plain));
    data->setHtml(QString::fromStdU16String(table.html));
    QGuiApplication::clipboard()->setMimeData(data);
}

void MenuCommands::pastePeriods(const QString& text) {
    // In interval mode the paste is dropped before recording, so it leaves no empty step in the
    // history.
    if (options().inputMode != model::InputMode::Period)
        return;
    parts_.history.record([this, &text] { parts_.periodPaste.paste(text.toStdU16String()); });
    // Needed for a paste from a date field, which does not come through onClick.
    parts_.recovery.stepEnded();
}

// True tells the caller that the text is dealt with and must not go into the field as well. That
// holds for any block of periods, even when the input mode makes pastePeriods ignore it.
bool MenuCommands::takeDateFieldPaste(const QString& text) {
    if (!worksheet::isPeriodBlock(text.toStdU16String()))
        return false;
    pastePeriods(text);
    return true;
}

void MenuCommands::refreshRecentMenuEnabled() {
    // Both conditions must hold: an empty list disables the menu even while the file commands are
    // offered. Call this whenever either of them changes.
    recentMenu_->menuAction()->setEnabled(fileCommandsEnabled_ &&
                                          !parts_.recentFiles.paths().isEmpty());
}

// Filled as it opens, so that a file deleted meanwhile shows disabled.
void MenuCommands::fillRecentMenu() {
    // Without clearing, each opening of the menu would add the list once more.
    recentMenu_->clear();
    for (const QString& path : parts_.recentFiles.paths()) {
        QString caption = path;
        // A single ampersand would be taken as a shortcut mark, so "A&B" is given as "A&&B" and
        // shows as "A&B". Replacing works in place, hence the copy: path must stay exact for
        // opening.
        QAction* item = recentMenu_->addAction(caption.replace(u'&', QStringLiteral("&&")));
        item->setEnabled(QFileInfo(path).isFile());
        QObject::connect(item, &QAction::triggered, &parts_.window,
                         [this, path] { openRecentFile(path); });
    }
}

void MenuCommands::openRecentFile(const QString& path) {
    if (!mayLeave(Leaving::OpenFile))
        return;
    // The path is captured by reference, which relies on record running the command before it
    // returns.
    parts_.history.record([this, &path] {
        if (parts_.fileCommands.openChosen(path))
            parts_.unsavedChanges.markSaved();
    });
}

// The file named at start-up is where the work begins: nothing before it to undo.
void MenuCommands::openNamedFile(const QString& path) {
    if (parts_.fileCommands.openChosen(path))
        parts_.unsavedChanges.markSaved();
    // Runs even when the opening failed, so the history starts empty either way.
    parts_.history.forget();
}

void MenuCommands::tellSettingsProblems() {
    for (const settings::SettingsProblem problem : parts_.environment.settings.problemsToTell())
        parts_.environment.dialogs.showSettingsProblem(problem,
                                                       parts_.environment.settings.location());
}

void MenuCommands::offerRecentFiles(bool offered) {
    // Remembered, because a later change of the recent list has to weigh it again.
    fileCommandsEnabled_ = offered;
    refreshRecentMenuEnabled();
}

} // namespace ui
