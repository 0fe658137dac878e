/*
 * Tests the main window as a user meets it: the placing of its controls, typing into rows, menus,
 * shortcuts, notes, and what is stored on closing and restored at start. A typical test types into
 * a row, which makes the form recalculate, and then compares the fields on screen with the
 * worksheet behind them. Focus matters throughout, because complete dates move it on and leaving a
 * row can trigger a calculation. Tests of the start itself use a second fixture that holds back
 * the setup until the store and screen size are prepared.
 */
#include "support/MainFormInternals.h"
#include "support/TypeCharacters.h"
#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/window/Composition.h"
#include "ui/window/NoteMarker.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

using model::Field;

namespace {

class MainFormTest : public WindowFixture {
protected:
    // Expected places go through the form's own conversion, so they match its scale and rounding.
    QRect twips(int left, int top, int width, int height) const {
        return form->twips().rect(left, top, width, height);
    }
};

TEST_F(MainFormTest, ControlsStandWhereTheCompositionPutsThem) {
    EXPECT_EQ(form->controls().rowControl(model::Field::StartDate, 0)->geometry(),
              twips(240, 210, 1150, 285));
    // As composed, the calendar result stands left of the preferential one; the layout commands
    // exchange the two.
    EXPECT_EQ(form->controls().rowControl(model::Field::CalendarResult, 3)->geometry(),
              twips(4200, 1200, 975, 285));
    EXPECT_EQ(form->controls().rowControl(model::Field::PreferentialResult, 3)->geometry(),
              twips(5280, 1200, 975, 285));
    EXPECT_EQ(form->controls().rowControl(model::Field::Note, 29)->geometry(),
              twips(6480, 9780, 1095, 255));
    EXPECT_EQ(form->controls().panel(ui::Panel::Name)->geometry(), twips(7680, 600, 1935, 1215));
    EXPECT_EQ(form->controls().panel(ui::Panel::PrintButton)->geometry(),
              twips(7800, 7440, 1695, 315));
    EXPECT_EQ(form->client()->size(), twips(0, 0, 9735, 10110).size());
    for (const ui::RowColumn& column : ui::rowColumns()) {
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            QWidget* w = form->controls().rowControl(column.field, row);
            // Rows are 330 twips apart, so row 3 stands at 210 + 3 * 330 = 1200. The sum is
            // converted as a whole; adding up rounded steps would drift away further down.
            EXPECT_EQ(w->y(), form->twips().toPixels(210 + 330 * row));
            EXPECT_EQ(w->objectName(), ui::rowControlName(column, row));
        }
        // Index 30 would be a row too many, as the rows run from 0 to 29.
        EXPECT_EQ(form->findChild<QWidget*>(ui::rowControlName(column, 30)), nullptr);
    }
}

TEST_F(MainFormTest, FieldsHaveTheirReadOnlyStateAndTooltips) {
    EXPECT_TRUE(field(Field::CalendarResult, 0)->isReadOnly());
    EXPECT_TRUE(field(Field::PreferentialResult, 0)->isReadOnly());
    EXPECT_FALSE(field(Field::EndDate, 0)->isReadOnly());
    EXPECT_EQ(field(Field::CalendarResult, 5)->toolTip(), "Календарный");
    EXPECT_EQ(field(Field::PreferentialResult, 5)->toolTip(), "Льготный");
    // The totals and their headings stay hidden until there is something to total.
    for (ui::Panel hidden :
         {ui::Panel::CalendarTotal, ui::Panel::PreferentialTotal, ui::Panel::TotalsHeading,
          ui::Panel::CalendarHeading, ui::Panel::PreferentialHeading})
        EXPECT_FALSE(form->controls().panel(hidden)->isVisible()) << hidden;
    EXPECT_EQ(static_cast<QPushButton*>(form->controls().panel(ui::Panel::DateButton))->text(),
              "19.12.2026");
    EXPECT_EQ(caption(), "Тарвелон");
}

// The limits are 10, 4 and 8 characters; a character outside the Basic
// Multilingual Plane is one of them and is never cut in half.
TEST_F(MainFormTest, FieldLimitsCountCharacters) {
    // Takes two UTF-16 units but counts as one character, so a limit that counted units would stop
    // too early or split it.
    const QString digit1 = QString::fromUcs4(U"\U0001D7D9");
    struct Case {
        Field field;
        QString typed;
        QString kept;
    };
    // The first case holds 4 characters in 5 units and must fit whole; the third drops the "5" as
    // a fifth character. Four of the special digits fill the coefficient with 8 units, and a fifth
    // is refused.
    const Case cases[] = {
        {Field::Coefficient, "156" + digit1, "156" + digit1},
        {Field::Coefficient, "12345", "1234"},
        {Field::Coefficient, "123" + digit1 + "5", "123" + digit1},
        {Field::Coefficient, digit1 + digit1 + digit1 + digit1 + digit1,
         digit1 + digit1 + digit1 + digit1},
        {Field::StartDate, "01.01.200" + digit1 + "9", "01.01.200" + digit1},
        {Field::EndDate, "01.01.20001", "01.01.2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // All cases share row 29, so what the previous one left there has to go first.
        field(c.field, 29)->clear();
        field(c.field, 29)->setFocus(Qt::MouseFocusReason);
        // Keys go to the field itself and not to whatever has the focus, so the character beyond
        // the limit still reaches it should a full date have moved the focus on.
        typeCharacters(field(c.field, 29), c.typed);
        EXPECT_EQ(field(c.field, 29)->text(), c.kept);
        // The worksheet must hold the same shortened text as the field.
        EXPECT_EQ(QString::fromStdU16String(form->sheet().text(c.field, 29)), c.kept);
    }
    // Result fields refuse typing, so this one is unlocked for the moment to reach its limit of 8,
    // which "01-02-03" fills exactly.
    field(Field::PreferentialResult, 0)->setReadOnly(false);
    field(Field::PreferentialResult, 0)->setFocus(Qt::MouseFocusReason);
    typeCharacters(field(Field::PreferentialResult, 0), "01-02-03" + digit1);
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "01-02-03");
}

// Russian and Ukrainian habit writes 1,5; the program reads only the full
// stop. Typing turns the comma into one, files keep what they hold.
TEST_F(MainFormTest, ACommaTypedIntoACoefficientBecomesAFullStop) {
    typePeriod(0, "01,01,2000", "01,08,2000");
    // Dates keep their commas and are still understood; only the coefficient turns them into full
    // stops.
    EXPECT_EQ(field(Field::EndDate, 0)->text(), "01,08,2000");
    field(Field::Coefficient, 0)->setFocus(Qt::MouseFocusReason);
    field(Field::Coefficient, 0)->selectAll();
    QTest::keyClicks(field(Field::Coefficient, 0), "1,5");
    EXPECT_EQ(field(Field::Coefficient, 0)->text(), "1.5");
    EXPECT_EQ(utf8(form->sheet().row(0).coefficient), "1.5");
    // Seven months times 1.5 is 10.5 months, written as 10 months and 15 days.
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "00-10-15");

    // Setting the text on the worksheet bypasses the typing, so the comma must survive in the
    // sheet and in the field.
    form->sheet().setText(Field::Coefficient, 0, u"1,5"); // as an older file holds it
    EXPECT_EQ(field(Field::Coefficient, 0)->text(), "1,5");
    EXPECT_EQ(utf8(form->sheet().row(0).coefficient), "1,5");
    // With a comma the number counts as 1, so the seven months stay seven.
    EXPECT_EQ(field(Field::PreferentialResult, 0)->text(), "00-07-00");
}

// A field keeps what was typed into it for its own undo only while the focus
// stays in it; kept beyond, every field typed over again and again would hold
// each keystroke for the rest of the run. A menu or a box taking the focus for
// a moment keeps it.
TEST_F(MainFormTest, AFieldForgetsItsKeystrokesOnceTheFocusMovesOn) {
    QLineEdit* coefficient = field(Field::Coefficient, 0);
    type(Field::Coefficient, 0, "1.5");
    // Sent by hand with the reason a menu would give, so the field sees the loss while the focus
    // in fact stays.
    QFocusEvent menuOpens(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(coefficient, &menuOpens);
    EXPECT_TRUE(coefficient->isUndoAvailable());

    int coefficientChanges = 0;
    // Added after the typing, so it counts only what leaving the field causes. Forgetting the
    // keystrokes must not write the text to the worksheet again, hence the expected zero.
    form->sheet().addObserver(
        [&](Field f, int row) { coefficientChanges += f == Field::Coefficient && row == 0; });
    // A real move to the next row, unlike the event above, and the point at which the undo history
    // has to go.
    field(Field::Coefficient, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(coefficient->isUndoAvailable());
    EXPECT_EQ(coefficient->text(), "1.5");
    EXPECT_EQ(utf8(form->sheet().row(0).coefficient), "1.5");
    EXPECT_EQ(coefficientChanges, 0);
}

TEST_F(MainFormTest, MenuTreeHasItsCaptionsShortcutsAndMarks) {
    // One menu item as it should look after a start with an empty store.
    struct Item {
        ui::MenuItem item;
        const char* caption;
        const char* shortcut;
        bool checked;
    };
    const Item items[] = {
        {ui::MenuItem::MyFile, "&Файл", "", false},
        {ui::MenuItem::NewSchet, "&Новый расчет", "Ctrl+N", false},
        {ui::MenuItem::Raschet, "Выполнить &расчет", "", false},
        {ui::MenuItem::gragd, "Гражданское учреждение", "", true},
        {ui::MenuItem::Monit600, "Другое", "", true},
        {ui::MenuItem::kof05, "Считать 0.5 - коэф. учебы", "",
         false}, // an empty store restores it off
        {ui::MenuItem::dayout, "День увольнения считать рабочим днем", "", false},
        {ui::MenuItem::SelPeriod, "Вво&д периодов", "Ctrl+P", true},
        {ui::MenuItem::Russian, "Русский", "", true},
        {ui::MenuItem::TekData, "Текущая дата", "Ctrl+D", false},
        {ui::MenuItem::MyContestHelp, "П&омощь", "F1", false},
        {ui::MenuItem::MyAbout, "О про&грамме", "Ctrl+H", false},
        {ui::MenuItem::Exit1, "&Выход", "", false},
    };
    for (const Item& item : items) {
        QAction* action = form->controls().menuItem(item.item);
        // The tree is indexed by the value of the enum, so both must keep the same order; a
        // mismatch shows up in the name check below.
        const char* name = ui::menuTree()[static_cast<std::size_t>(item.item)].name;
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), name);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(action->shortcut().toString(), item.shortcut);
        EXPECT_EQ(action->isChecked(), item.checked) << name;
    }
    // The parent object shows in which submenu an item hangs.
    EXPECT_EQ(form->controls().menuItem(ui::MenuItem::gragd)->parent()->objectName(), "tippredpr");
    EXPECT_EQ(form->controls().menuItem(ui::MenuItem::StartPrint)->menu(), nullptr);
}

TEST_F(MainFormTest, TypingARowGivesResultsTotalsAndFocusMoves) {
    type(Field::StartDate, 3, "01.01.2000");
    // The tenth character completes the date and sends the focus from start to end, then from end
    // to the start of the next row. The next keys rely on that, as they go to whatever is focused.
    EXPECT_EQ(QApplication::focusWidget(), field(Field::EndDate, 3));
    QTest::keyClicks(QApplication::focusWidget(), "01.08.2000");
    EXPECT_EQ(QApplication::focusWidget(), field(Field::StartDate, 4));
    // Nobody typed a coefficient: completing the row fills in 1, and both results are therefore
    // equal.
    EXPECT_EQ(field(Field::Coefficient, 3)->text(), "1");
    EXPECT_EQ(field(Field::CalendarResult, 3)->text(), "00-07-00");
    EXPECT_EQ(field(Field::PreferentialResult, 3)->text(), "00-07-00");

    field(Field::Coefficient, 3)->setFocus(Qt::MouseFocusReason);
    field(Field::Coefficient, 3)->selectAll();
    QTest::keyClicks(field(Field::Coefficient, 3), "1.5");
    // Changing the coefficient touches the preferential result alone: 7 * 1.5 = 10.5 months, or 10
    // months and 15 days, while the calendar total below stays at 7 months.
    EXPECT_EQ(field(Field::PreferentialResult, 3)->text(), "00-10-15");
    EXPECT_TRUE(form->controls().panel(ui::Panel::PreferentialTotal)->isVisible());
    EXPECT_EQ(form->controls().textBox(Field::PreferentialTotal)->toPlainText(),
              "00 лет           10 месяцев  15 дней");
    EXPECT_EQ(form->controls().textBox(Field::CalendarTotal)->toPlainText(),
              "00 лет           07 месяцев  00 дней");
    EXPECT_EQ(utf8(form->sheet().row(3).coefficient), "1.5");
}

TEST_F(MainFormTest, ReversedPeriodShowsItsMessagesOnce) {
    typePeriod(0, "15.03.2000", "14.03.2000");
    // One calculation of this row shows four messages, so a second one would raise the count.
    EXPECT_EQ(dialogs.periodErrors, 4);
    // The end lies one day before the start. Minus one year plus 11 months and 29 days makes minus
    // one day, counting 30 days to a month.
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "-1-11-29");
}

// Focus moved by the program while another window is active arrives only
// when the window is active again, with its own reason; the current row
// must still follow it.
TEST_F(MainFormTest, FocusGainedWhileAnotherWindowIsActiveSetsTheCurrentRow) {
    // Makes row 7 current without typing anything, so that row 3 can become current only through
    // the later focus change.
    type(Field::EndDate, 7, "");
    QWidget box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    // The form is inactive now, so the field receives its focus event only after activateWindow()
    // below.
    field(Field::StartDate, 3)->setFocus(Qt::OtherFocusReason);
    box.hide();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), field(Field::StartDate, 3));
    EXPECT_EQ(MainFormInternals::behaviour(*form).currentRow(), 3);
    // Ctrl+D writes to the current row, which makes a row that failed to follow the focus visible
    // to the user.
    QTest::keySequence(form.get(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(field(Field::StartDate, 3)->text(), "19.12.2026");
}

// Alt+letter takes the focus to the menu bar, out of the fields like a
// click on a menu: no focus loss, so no second round of period boxes.
TEST_F(MainFormTest, OpeningAMenuByItsAccessKeyDoesNotCalculateTheRow) {
    typePeriod(0, "15.03.2000", "14.03.2000");
    // Entering the period moved the focus on, so it is put back into the faulty row; leaving that
    // row is what would bring up the messages again.
    type(Field::StartDate, 0, "");
    // Drops the messages counted while typing, so that only those caused by the menu remain.
    dialogs.periodErrors = 0;
    // The key code is the Cyrillic capital Ф, the access key of the "&Файл" menu; QTest's plain
    // character functions take Latin letters.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(0x0424),
                        QStringLiteral("ф"), Qt::AltModifier);
    // Whether the bar just takes the focus or opens a menu at once may vary, so either counts as
    // having reached it.
    ASSERT_TRUE(form->menuBar()->hasFocus() || QApplication::activePopupWidget());
    EXPECT_EQ(dialogs.periodErrors, 0);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(MainFormTest, CtrlDAndTheShortcutKeysWriteToday) {
    // A single "d" writes the whole date and moves the focus on, as ten typed characters would.
    type(Field::StartDate, 2, "d");
    EXPECT_EQ(field(Field::StartDate, 2)->text(), "19.12.2026");
    EXPECT_EQ(QApplication::focusWidget(), field(Field::EndDate, 2));
    QTest::keySequence(form.get(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(field(Field::EndDate, 2)->text(), "19.12.2026");
    // Both dates are the same day, so the length is zero.
    EXPECT_EQ(field(Field::CalendarResult, 2)->text(), "00-00-00");
}

// Each trigger of the current-date command recalculates every row, which
// shows once an option has changed the results of a row it does not write.
TEST_F(MainFormTest, EveryCurrentDateTriggerRecalculatesEveryRow) {
    // Row 5 is written by none of the triggers, so its result can change only if all rows are
    // recalculated.
    typePeriod(5, "01.01.2000", "01.01.2001");
    ASSERT_EQ(field(Field::CalendarResult, 5)->text(), "01-00-00");
    const std::pair<const char*, std::function<void()>> triggers[] = {
        {"Command3",
         [&] { QTest::mouseClick(form->controls().panel(ui::Panel::DateButton), Qt::LeftButton); }},
        {"TekData", [&] { form->controls().menuItem(ui::MenuItem::TekData)->trigger(); }},
        {"Ctrl+D", [&] { QTest::keySequence(form.get(), QKeySequence("Ctrl+D")); }},
        {"blank", [&] { type(Field::EndDate, 0, " "); }},
        {"d", [&] { type(Field::StartDate, 1, "d"); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        // Flips the option without recalculating, which leaves row 5 out of date until the trigger
        // runs. In the first round it shows 01-00-00 with the option on and turns to 01-00-01; in
        // the second it starts from 01-00-01 and goes back.
        form->controls().menuItem(ui::MenuItem::dayout)->trigger();
        const bool dayout = form->controls().menuItem(ui::MenuItem::dayout)->isChecked();
        // Proves that the result is still the old one; otherwise the check after the trigger would
        // show nothing.
        ASSERT_EQ(field(Field::CalendarResult, 5)->text(), dayout ? "01-00-00" : "01-00-01");
        trigger();
        EXPECT_EQ(field(Field::CalendarResult, 5)->text(), dayout ? "01-00-01" : "01-00-00");
    }
}

TEST_F(MainFormTest, RaschetBringsResultsInLineWithTheOptions) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    // Changing the option alone leaves the result as it was. Only the command below applies it,
    // and the last day then adds one to the count.
    form->controls().menuItem(ui::MenuItem::dayout)->setChecked(true);
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-00");
    form->controls().menuItem(ui::MenuItem::Raschet)->trigger();
    EXPECT_EQ(field(Field::CalendarResult, 0)->text(), "01-00-01");
}

TEST_F(MainFormTest, NoteIsStoredWithItsLineBreaksAndMarked) {
    dialogs.nextNote = u"Завод\r\nинженер";
    form->controls().noteMarker(7)->onClick();
    EXPECT_EQ(utf8(form->sheet().row(7).note), "Завод\r\nинженер");
    EXPECT_TRUE(form->controls().noteMarker(7)->showsNote());
    EXPECT_FALSE(form->controls().noteMarker(6)->showsNote());

    // No new text was supplied, so the dialog counts as cancelled. It must still have been shown
    // the stored note, line breaks included.
    form->controls().noteMarker(7)->onClick(); // cancelled
    EXPECT_EQ(utf8(dialogs.noteShown), "Завод\r\nинженер");
    EXPECT_EQ(utf8(form->sheet().row(7).note), "Завод\r\nинженер");

    // An empty text is an answer and not a cancel: it removes the note, and the mark goes with it.
    dialogs.nextNote = u"";
    form->controls().noteMarker(7)->onClick();
    EXPECT_FALSE(form->controls().noteMarker(7)->showsNote());
}

TEST_F(MainFormTest, ClosingStoresThePositionInTwips) {
    form->move(100, 50);
    form->controls().menuItem(ui::MenuItem::Exit1)->trigger();
    EXPECT_FALSE(form->isVisible());
    // The names are crossed: "xpol" holds the distance from the top, 50 pixels here, and "ypol"
    // the distance from the left, 100 pixels. Reading has to cross them the same way.
    EXPECT_EQ(settings.values.value("xpol"), QString::number(form->twips().fromPixels(50)));
    EXPECT_EQ(settings.values.value("ypol"), QString::number(form->twips().fromPixels(100)));
}

TEST_F(MainFormTest, EveryFieldHasItsOwnSpokenName) {
    // A set drops duplicates, so two controls sharing a name would make it smaller than expected.
    QSet<QString> names;
    for (const ui::RowColumn& column : ui::rowColumns())
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            names.insert(form->controls().rowControl(column.field, row)->accessibleName());
    for (ui::Panel panel :
         {ui::Panel::Name, ui::Panel::CalendarTotal, ui::Panel::PreferentialTotal})
        names.insert(form->controls().panel(panel)->accessibleName());
    // Six columns of 30 rows and the three boxes make 183 names.
    EXPECT_EQ(names.size(), 6 * 30 + 3);
    EXPECT_EQ(field(Field::StartDate, 0)->accessibleName(), "Начало периода, строка 1");
}

// Leaves SetUp() empty so that a test can fill the store first. Each test must call load() itself
// before it uses the form, since no window exists until then.
class StartPositionTest : public MainFormTest {
protected:
    void SetUp() override {}
    void load(QSize screenSize) {
        screen = screenSize;
        WindowFixture::SetUp();
    }
};

TEST_F(StartPositionTest, FirstStartPutsTheWindowAtLeftZeroTop1110) {
    load({1024, 768});
    EXPECT_EQ(form->pos(), QPoint(0, form->twips().toPixels(1110)));
}

TEST_F(StartPositionTest, StoredPositionIsRestored) {
    settings.values.insert("xpol", "1500");
    settings.values.insert("ypol", "3000");
    load({1024, 768});
    // "ypol" gives the left edge and "xpol" the top, as written on closing.
    EXPECT_EQ(form->pos(), QPoint(form->twips().toPixels(3000), form->twips().toPixels(1500)));
}

TEST_F(StartPositionTest, NarrowScreensGetTheShortWindow) {
    load({800, 600});
    // 800 pixels still counts as narrow; the next test shows that 801 does not.
    EXPECT_EQ(form->frameGeometry().height(), form->twips().toPixels(8595));
}

TEST_F(StartPositionTest, WideScreensKeepTheComposedHeight) {
    load({801, 600});
    // The inner area alone is 10110 twips high, and the frame with its title bar comes on top,
    // hence greater and not equal.
    EXPECT_GT(form->frameGeometry().height(), form->twips().toPixels(10110));
}

// Each read that fails costs its own step only: every later step of the
// load still restores what the store holds, which differs from the composition.
TEST_F(StartPositionTest, AFailingStoreDoesNotStopTheLoad) {
    const char* const keys[] = {"ypol", "xpol", "dayout", "kof05", "tippredpr", "lang"};
    for (const char* failing : keys) {
        SCOPED_TRACE(failing);
        // Every value differs from what the window would show without it, so a skipped step cannot
        // pass for a restored one.
        settings.values = {{"xpol", "1500"}, {"ypol", "3000"},   {"dayout", "1"},
                           {"kof05", "0"},   {"tippredpr", "0"}, {"lang", "1"}};
        settings.failingKey = failing;
        load({1024, 768});
        // Compares the text of the keys, not their addresses. It is false only for the key made to
        // fail in this round.
        const auto restored = [&](const char* key) { return qstrcmp(key, failing) != 0; };
        EXPECT_TRUE(form->isVisible());
        // A position that cannot be read becomes 0, for the top as well, unlike the 1110 twips
        // used when the store is empty.
        EXPECT_EQ(form->x(), restored("ypol") ? form->twips().toPixels(3000) : 0);
        EXPECT_EQ(form->y(), restored("xpol") ? form->twips().toPixels(1500) : 0);
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::dayout)->isChecked(), restored("dayout"));
        // The stored "0" clears this mark, so here it is the failure that leaves it set.
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::kof05)->isChecked(),
                  !restored("kof05")); // composed checked
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::Sila)->isChecked(),
                  restored("tippredpr"));
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::Ukraine)->isChecked(), restored("lang"));
        // Destroys the window before the next round sets up a new one.
        form.reset();
    }
}

} // namespace
