/*
 * Drives the main window with mouse clicks and key sequences and checks what the row commands and
 * the two input modes leave on the screen. Each test fills fields through the fixture's helpers,
 * gives a command, then reads texts, visibility and menu state back from the form's controls. A
 * row command acts on the row that has the focus, so the tests place the focus before they click.
 * Answers for dialogs, such as the next note, must be set on the shared dialogs object before the
 * step that asks for them.
 */
#include "support/Utf8.h"
#include "support/WindowFixture.h"
#include "ui/window/NoteMarker.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

using model::Field;

namespace {

class RowCommandsWindowTest : public WindowFixture {};

TEST_F(RowCommandsWindowTest, InsertButtonMovesARowWithItsNote) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    dialogs.nextNote = u"Завод";
    form->controls().noteMarker(0)->onClick();
    // Chooses row 0 as the place to insert; a result field marks the row just as a date field
    // does.
    field(Field::CalendarResult, 0)->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(form->controls().panel(ui::Panel::InsertButton), Qt::LeftButton);
    EXPECT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "01.01.2000");
    // The result travels with its row. From 01.01.2000 to 01.01.2001 it is exactly one year, so
    // the end date is not counted as a day of its own here.
    EXPECT_EQ(field(Field::CalendarResult, 1)->text(), "01-00-00");
    EXPECT_TRUE(form->controls().noteMarker(1)->showsNote());
    EXPECT_FALSE(form->controls().noteMarker(0)->showsNote());
}

TEST_F(RowCommandsWindowTest, DeletingAmongValidPeriodsShowsNoPeriodError) {
    typePeriod(0, "01.01.2000", "01.07.2000");
    typePeriod(1, "15.03.2001", "10.11.2003");
    typePeriod(2, "01.09.2004", "31.12.2006");
    typePeriod(3, "10.01.2007", "05.05.2007");
    typePeriod(4, "01.02.2008", "28.02.2010");
    // Two years lead from 01.02.2008 to 01.02.2010, and 27 days more to 28.02.2010. Asserted
    // before the deletion because the same text is looked for one row higher afterwards.
    ASSERT_EQ(field(Field::CalendarResult, 4)->text(), "02-00-27");
    QTest::mouseClick(field(Field::StartDate, 2), Qt::LeftButton);
    QTest::mouseClick(form->controls().panel(ui::Panel::DeleteButton), Qt::LeftButton);
    // The five periods are valid and in ascending order, so a count above zero could only come
    // from the way the rows are shifted.
    EXPECT_EQ(dialogs.periodErrors, 0);
    EXPECT_EQ(field(Field::StartDate, 2)->text(), "10.01.2007");
    // The former row 3: three months from 10.01 to 10.04, then 25 days to 05.05.
    EXPECT_EQ(field(Field::CalendarResult, 2)->text(), "00-03-25");
    EXPECT_EQ(field(Field::CalendarResult, 3)->text(), "02-00-27");
    // The rows below close the gap, which leaves the last filled place empty.
    EXPECT_TRUE(field(Field::CalendarResult, 4)->text().isEmpty());
}

TEST_F(RowCommandsWindowTest, NewWorksheetHidesTheTotalsAndResetsTheCaption) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    // Without this the checks for hidden totals below would pass even if the totals had never been
    // shown.
    ASSERT_TRUE(form->controls().panel(ui::Panel::PreferentialTotal)->isVisible());
    // Puts a file path into the caption so that the new worksheet has something to remove.
    form->setWindowTitle("Тарвелон /tmp/a.pzm");
    QTest::keySequence(form.get(), QKeySequence("Ctrl+N"));
    EXPECT_FALSE(form->controls().panel(ui::Panel::PreferentialTotal)->isVisible());
    EXPECT_FALSE(form->controls().panel(ui::Panel::CalendarTotal)->isVisible());
    EXPECT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(QApplication::focusWidget(), field(Field::StartDate, 0));
}

// Every row and heading of period entry goes and comes back; the intervals
// are typed into in interval entry only.
TEST_F(RowCommandsWindowTest, TheInputModesShowTheirOwnControls) {
    // Checks one mode completely; period is true for period entry and false for interval entry.
    // Most checks compare against the flag itself, so a control that fails to go or to come back
    // is caught either way.
    const auto expectMode = [this](bool period) {
        for (ui::Panel name :
             {ui::Panel::StartHeading, ui::Panel::EndHeading, ui::Panel::CoefficientHeading,
              ui::Panel::CalendarHeading, ui::Panel::PreferentialHeading, ui::Panel::CalendarTotal})
            EXPECT_EQ(form->controls().panel(name)->isVisible(), period) << name;
        // Stands outside the loop over the panels because this total is shown in both modes.
        EXPECT_TRUE(form->controls().panel(ui::Panel::PreferentialTotal)->isVisible());
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            for (model::Field column :
                 {model::Field::StartDate, model::Field::EndDate, model::Field::Coefficient,
                  model::Field::CalendarResult, model::Field::Note})
                EXPECT_EQ(form->controls().rowControl(column, row)->isVisible(), period)
                    << column << row;
            // In period entry this column is calculated, so it is read-only and takes the focus by
            // click but not by Tab. In interval entry the user types here, and StrongFocus lets
            // Tab reach it too.
            EXPECT_EQ(field(Field::PreferentialResult, row)->isReadOnly(), period) << row;
            EXPECT_EQ(field(Field::PreferentialResult, row)->focusPolicy(),
                      period ? Qt::ClickFocus : Qt::StrongFocus)
                << row;
        }
        for (ui::MenuItem item :
             {ui::MenuItem::Raschet, ui::MenuItem::SaveFile, ui::MenuItem::OpenFile})
            EXPECT_EQ(form->controls().menuItem(item)->isEnabled(), period) << item;
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::SelPeriod)->isChecked(), period);
        EXPECT_EQ(form->controls().menuItem(ui::MenuItem::SelInterval)->isChecked(), !period);
    };
    // Gives the totals something to show, since an empty worksheet in period entry hides them.
    typePeriod(0, "01.01.2000", "01.01.2001");
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    expectMode(false);
    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    expectMode(true);
}

TEST_F(RowCommandsWindowTest, IntervalEntryThroughTheKeyboard) {
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::SelInterval)->isChecked());
    EXPECT_FALSE(form->controls().menuItem(ui::MenuItem::SelPeriod)->isChecked());
    EXPECT_TRUE(form->controls().panel(ui::Panel::PreferentialTotal)->isVisible());
    EXPECT_FALSE(field(Field::StartDate, 0)->isVisible());
    for (ui::MenuItem item :
         {ui::MenuItem::Raschet, ui::MenuItem::SaveFile, ui::MenuItem::OpenFile})
        EXPECT_FALSE(form->controls().menuItem(item)->isEnabled()) << item;

    type(Field::PreferentialResult, 0, "05-00-00");
    type(Field::PreferentialResult, 1, "03-06-20");
    // Leaves the field of row 1, so that its entry is finished before the total is read.
    field(Field::PreferentialResult, 2)->setFocus(Qt::MouseFocusReason);
    // 05-00-00 and 03-06-20 add up to 8 years, 6 months and 20 days. The runs of blanks belong to
    // the expected text.
    EXPECT_EQ(form->controls().textBox(Field::PreferentialTotal)->toPlainText(),
              "08 лет           06 месяцев  20 дней");

    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    // Going back to period entry drops the typed intervals and locks the column again.
    EXPECT_TRUE(field(Field::PreferentialResult, 0)->text().isEmpty());
    EXPECT_TRUE(field(Field::PreferentialResult, 0)->isReadOnly());
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::Raschet)->isEnabled());
    EXPECT_TRUE(form->controls().menuItem(ui::MenuItem::SelPeriod)->isChecked());
    EXPECT_FALSE(form->controls().menuItem(ui::MenuItem::SelInterval)->isChecked());
}

} // namespace
