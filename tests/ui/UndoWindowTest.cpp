/*
 * Checks Undo and Redo over commands, typed fields and the saved mark. The main tool is a snapshot
 * of the visible worksheet, taken before and after a step and compared whole, so that a forgotten
 * detail such as a note marker fails the test. Undo works on two levels: a field with the focus
 * first takes back its own typing, and after that the worksheet goes back one step. Row commands
 * depend on the focus, so the helpers leave it in a known row.
 */
#include "support/WindowFixture.h"
#include "ui/window/NoteMarker.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

using model::Field;

namespace {

// The worksheet as the clerk sees it: every field's text, the notes and
// their markers, the totals group, the input mode and the caption.
struct Seen {
    QStringList texts;
    std::vector<model::Text> notes;
    std::vector<bool> markers;
    std::vector<bool> shown;
    bool intervalEntry = false;
    bool resultsEditable = false;
    QString caption;

    // Compares all members, so a new one is taken into the tests as soon as seen fills it.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Lets a failed comparison print readable values; it must stand in the namespace of Seen to be
// found. Notes, markers and visibility are compared but not printed, so two snapshots that look
// alike in the output can still differ.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.texts.join('|').toStdString() << " interval " << s.intervalEntry << " caption "
               << s.caption.toStdString();
}

class UndoWindowTest : public WindowFixture {
protected:
    // Reads from the controls, except for the notes, which come from the sheet. Comparing notes
    // and markers side by side shows when Undo restores the one but not the other.
    Seen seen() const {
        Seen s;
        for (Field f : {Field::StartDate, Field::EndDate, Field::Coefficient, Field::CalendarResult,
                        Field::PreferentialResult})
            for (int row = 0; row < model::Worksheet::rowCount; ++row)
                s.texts << field(f, row)->text();
        for (Field f : {Field::EmployeeName, Field::CalendarTotal, Field::PreferentialTotal})
            s.texts << form->controls().textBox(f)->toPlainText();
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            s.notes.push_back(form->sheet().row(row).note);
            s.markers.push_back(form->controls().noteMarker(row)->showsNote());
        }
        for (ui::Panel name :
             {ui::Panel::PreferentialTotal, ui::Panel::TotalsHeading, ui::Panel::CalendarTotal,
              ui::Panel::CalendarHeading, ui::Panel::PreferentialHeading})
            s.shown.push_back(!form->controls().panel(name)->isHidden());
        s.intervalEntry = form->controls().menuItem(ui::MenuItem::SelInterval)->isChecked();
        s.resultsEditable = !field(Field::PreferentialResult, 0)->isReadOnly();
        s.caption = caption();
        return s;
    }

    // Five periods, a coefficient, a note and a name; the focus in row 3.
    void fill() {
        typePeriod(0, "01.01.2000", "01.07.2000");
        typePeriod(1, "15.03.2001", "10.11.2003");
        typePeriod(2, "01.09.2004", "31.12.2006");
        typePeriod(3, "10.01.2007", "05.05.2007");
        typePeriod(4, "01.02.2008", "28.02.2010");
        type(Field::Coefficient, 1, "1.5");
        dialogs.nextNote = u"Завод\r\nинженер";
        // The two-line note is taken from dialogs, so nextNote has to be set before this click.
        form->controls().noteMarker(2)->onClick();
        form->controls().textBox(Field::EmployeeName)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(form->controls().textBox(Field::EmployeeName), "Ivanov");
        // Insert and delete act on the row with the focus. Row 2 has a note and filled rows on
        // both sides, so a command here has much to move and to restore.
        field(Field::StartDate, 2)->setFocus(Qt::MouseFocusReason);
    }

    void typeIntervals() {
        form->controls().menuItem(ui::MenuItem::SelInterval)->trigger();
        type(Field::PreferentialResult, 0, "05-00-00");
        type(Field::PreferentialResult, 1, "03-06-20");
        // Finishes the entry in row 1, so the snapshot taken next includes its effect on the
        // total.
        field(Field::PreferentialResult, 2)->setFocus(Qt::MouseFocusReason);
    }

    // Created anew with the fixture of each test and removed with it, so files never carry over
    // between tests.
    QTemporaryDir dir;
};

struct CommandCase {
    const char* name;
    bool intervalsFirst; // typed in interval entry before the command
    std::function<void()> command;
};

TEST_F(UndoWindowTest, EachCommandIsUndoneAndRedoneExactly) {
    const QString file = dir.filePath("petrov.pzm");
    // Makes a command that looks up the form when it runs, not when the table is built. SetUp
    // replaces the window for each case, and a control fetched here would belong to the earlier
    // one.
    const auto menu = [this](ui::MenuItem item) {
        return [this, item] { form->controls().menuItem(item)->trigger(); };
    };
    const auto button = [this](ui::Panel name) {
        return [this, name] { QTest::mouseClick(form->controls().panel(name), Qt::LeftButton); };
    };
    // The two cases with intervals first would otherwise have no typed intervals to lose, and so
    // nothing for Undo to bring back.
    const CommandCase cases[] = {
        {"insert", false, menu(ui::MenuItem::AddStr)},
        {"insert button", false, button(ui::Panel::InsertButton)},
        {"delete", false, menu(ui::MenuItem::DelStr)},
        {"delete button", false, button(ui::Panel::DeleteButton)},
        {"new worksheet", false, menu(ui::MenuItem::NewSchet)},
        {"open", false,
         [&] {
             dialogs.paths = {file};
             form->controls().menuItem(ui::MenuItem::OpenFile)->trigger();
         }},
        {"interval entry", false, menu(ui::MenuItem::SelInterval)},
        {"period entry discarding intervals", true, menu(ui::MenuItem::SelPeriod)},
        {"language reset in interval entry", true, menu(ui::MenuItem::Russian)},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QFile::remove(file);
        // Saves a different worksheet for the open case, then clears the window, so that opening
        // the file visibly replaces what fill has typed.
        typePeriod(0, "01.03.1990", "01.03.1995");
        dialogs.paths = {file};
        form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
        form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
        fill();
        if (c.intervalsFirst)
            typeIntervals();
        const Seen before = seen();
        c.command();
        const Seen after = seen();
        // A command without effect would make the checks below pass for nothing.
        ASSERT_NE(before, after);
        // Counts only errors raised while Undo and Redo put rows back; those must not be checked
        // as if they were being typed.
        dialogs.periodErrors = 0;

        QTest::keySequence(form.get(), QKeySequence("Ctrl+Z"));
        EXPECT_EQ(seen(), before);
        QTest::keySequence(form.get(), QKeySequence("Ctrl+Shift+Z"));
        EXPECT_EQ(seen(), after);
        // Undoes a second time after the redo, now through the menu, to show that the way back
        // survives a full round.
        form->controls().menuItem(ui::MenuItem::Undo)->trigger();
        EXPECT_EQ(seen(), before);
        EXPECT_EQ(dialogs.periodErrors, 0);
    }
}

TEST_F(UndoWindowTest, AFieldKeepsItsOwnUndoFirst) {
    typePeriod(0, "01.01.2000", "01.07.2000");
    field(Field::StartDate, 0)->setFocus(Qt::MouseFocusReason);
    // Inserts above the filled row, which moves to row 1; this is the worksheet step that lies
    // below the typing.
    form->controls().menuItem(ui::MenuItem::AddStr)->trigger();
    ASSERT_EQ(field(Field::StartDate, 1)->text(), "01.01.2000");
    type(Field::Coefficient, 1, "2");
    // The calculation had filled in 1, and typing adds to it without replacing it.
    ASSERT_EQ(field(Field::Coefficient, 1)->text(), "12");

    // The field's own typing goes first, then the worksheet's insert.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(field(Field::Coefficient, 1)->text(), "1");
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "01.01.2000");
    QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Y"));
    EXPECT_EQ(field(Field::Coefficient, 1)->text(), "12");
    QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(field(Field::Coefficient, 1)->text(), "1");
    // The field's own typing is used up by now, so the same key reaches the worksheet and takes
    // back the insert.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    EXPECT_TRUE(field(Field::StartDate, 1)->text().isEmpty());
    QTest::keySequence(QApplication::focusWidget(), QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "01.01.2000");
}

// Each field typed after a command is a step of its own: undoing them one by
// one comes back to the command, and undoing the command never takes away
// what was typed since without a way back.
TEST_F(UndoWindowTest, EachTypedFieldIsAStepAndNothingTypedIsLost) {
    typePeriod(0, "01.01.2000", "01.07.2000");
    field(Field::StartDate, 0)->setFocus(Qt::MouseFocusReason);
    form->controls().menuItem(ui::MenuItem::AddStr)->trigger();
    const Seen inserted = seen();
    // Four steps on top of the insert: a start and an end date in each of two rows.
    typePeriod(0, "01.01.1990", "01.01.1991");
    typePeriod(2, "01.01.2005", "01.01.2006");
    const Seen typed = seen();

    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_TRUE(field(Field::EndDate, 2)->text().isEmpty());
    EXPECT_EQ(field(Field::StartDate, 2)->text(), "01.01.2005");
    // The undo above took the first of the four steps, these three take the rest, and the one
    // after them takes the insert.
    for (int step = 0; step < 3; ++step)
        form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_EQ(seen(), inserted);
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    // The insert and the four fields, five steps forward.
    for (int step = 0; step < 5; ++step)
        QTest::keySequence(form.get(), QKeySequence("Ctrl+Y"));
    EXPECT_EQ(seen(), typed);

    // Typing after an undo ends the way forward, as in any editor, and Redo
    // says so at once; a recalculation that changes nothing does not.
    QAction* redo = form->controls().menuItem(ui::MenuItem::Redo);
    // Takes back the end date of row 2, so that there is a step to redo.
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    form->controls().menuItem(ui::MenuItem::Raschet)->trigger();
    field(Field::StartDate, 3)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(redo->isEnabled());
    // One character is enough to end the way forward; the field need not be left first.
    type(Field::StartDate, 5, "0");
    EXPECT_FALSE(redo->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), "1.01.2010");
    // Must do nothing now: the date just typed stays, and the end date undone before does not come
    // back.
    QTest::keySequence(form.get(), QKeySequence("Ctrl+Shift+Z"));
    EXPECT_EQ(field(Field::StartDate, 5)->text(), "01.01.2010");
    EXPECT_TRUE(field(Field::EndDate, 2)->text().isEmpty());
}

// Before any command: typing alone offers Undo, and the name is a field too.
TEST_F(UndoWindowTest, TypingAloneIsUndone) {
    QAction* undo = form->controls().menuItem(ui::MenuItem::Undo);
    EXPECT_FALSE(undo->isEnabled());
    // An unfinished date on purpose: Undo must be offered while the field is still being typed in.
    type(Field::StartDate, 0, "01.0");
    EXPECT_TRUE(undo->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), "1.2000");
    QPlainTextEdit* name = form->controls().textBox(Field::EmployeeName);
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(name, "Ivanov");
    field(Field::StartDate, 3)->setFocus(Qt::MouseFocusReason);

    // Takes away the whole name at once, not a letter, and leaves the date alone.
    undo->trigger();
    EXPECT_TRUE(name->toPlainText().isEmpty());
    EXPECT_EQ(field(Field::StartDate, 0)->text(), "01.01.2000");
    undo->trigger();
    EXPECT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    EXPECT_FALSE(undo->isEnabled());
    // Back at the empty worksheet there is nothing to save, so the mark goes too.
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(UndoWindowTest, UndoingToTheSavedWorksheetClearsTheMark) {
    typePeriod(0, "01.01.2000", "01.07.2000");
    typePeriod(1, "01.01.2001", "01.07.2001");
    dialogs.paths = {dir.filePath("a.pzm")};
    form->controls().menuItem(ui::MenuItem::SaveFile)->trigger();
    ASSERT_FALSE(form->isWindowModified());
    form->controls().menuItem(ui::MenuItem::NewSchet)->trigger();
    // An empty new worksheet counts as unmodified although it differs from the saved file.
    EXPECT_FALSE(form->isWindowModified());
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    EXPECT_FALSE(form->isWindowModified()) << "back to what was saved";
    field(Field::StartDate, 0)->setFocus(Qt::MouseFocusReason);
    form->controls().menuItem(ui::MenuItem::DelStr)->trigger();
    EXPECT_TRUE(form->isWindowModified());
    form->controls().menuItem(ui::MenuItem::Undo)->trigger();
    // The mark follows the content: undoing the deletion brings back what was saved, so it clears
    // without another save.
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(UndoWindowTest, TheItemsFollowTheLanguageAndComeAfterTheOldOnes) {
    // The actions are kept across the language change below, so the same items must be given new
    // texts.
    const QList<QAction*> items =
        form->controls().menuItem(ui::MenuItem::EditStr)->menu()->actions();
    // Guards the access to items[3] and items[4]; the three entries before them keep their places.
    ASSERT_GE(items.size(), 5);
    EXPECT_EQ(items[3]->objectName(), "Undo");
    EXPECT_EQ(items[4]->objectName(), "Redo");
    EXPECT_EQ(items[3]->text(), "Отменить");
    form->controls().menuItem(ui::MenuItem::Ukraine)->trigger();
    EXPECT_EQ(items[3]->text(), QString::fromUtf16(u"Скасувати"));
    EXPECT_EQ(items[4]->text(), QString::fromUtf16(u"Повторити"));
}

} // namespace
