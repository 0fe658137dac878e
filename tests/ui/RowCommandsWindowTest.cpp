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
    field(Field::CalendarResult, 0)->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(form->controls().control("Command1"), Qt::LeftButton);
    EXPECT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    EXPECT_EQ(field(Field::StartDate, 1)->text(), "01.01.2000");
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
    ASSERT_EQ(field(Field::CalendarResult, 4)->text(), "02-00-27");
    QTest::mouseClick(field(Field::StartDate, 2), Qt::LeftButton);
    QTest::mouseClick(form->controls().control("Command2"), Qt::LeftButton);
    EXPECT_EQ(dialogs.periodErrors, 0);
    EXPECT_EQ(field(Field::StartDate, 2)->text(), "10.01.2007");
    EXPECT_EQ(field(Field::CalendarResult, 2)->text(), "00-03-25");
    EXPECT_EQ(field(Field::CalendarResult, 3)->text(), "02-00-27");
    EXPECT_TRUE(field(Field::CalendarResult, 4)->text().isEmpty());
}

TEST_F(RowCommandsWindowTest, NewWorksheetHidesTheTotalsAndResetsTheCaption) {
    typePeriod(0, "01.01.2000", "01.01.2001");
    ASSERT_TRUE(form->controls().control("Text8")->isVisible());
    form->setWindowTitle("Тарвелон /tmp/a.pzm");
    QTest::keySequence(form.get(), QKeySequence("Ctrl+N"));
    EXPECT_FALSE(form->controls().control("Text8")->isVisible());
    EXPECT_FALSE(form->controls().control("Text7")->isVisible());
    EXPECT_TRUE(field(Field::StartDate, 0)->text().isEmpty());
    EXPECT_EQ(caption(), "Тарвелон");
    EXPECT_EQ(QApplication::focusWidget(), field(Field::StartDate, 0));
}

// Every row and heading of period entry goes and comes back; the intervals
// are typed into in interval entry only.
TEST_F(RowCommandsWindowTest, TheInputModesShowTheirOwnControls) {
    const auto expectMode = [this](bool period) {
        for (const char* name : {"Label1", "Label2", "Label3", "Label9(0)", "Label9(1)", "Text7"})
            EXPECT_EQ(form->controls().control(name)->isVisible(), period) << name;
        EXPECT_TRUE(form->controls().control("Text8")->isVisible());
        for (int row = 0; row < model::Worksheet::rowCount; ++row) {
            for (const char* column : {"Text1", "Text2", "Text3", "Text5", "Label5"})
                EXPECT_EQ(form->controls().rowControl(column, row)->isVisible(), period)
                    << column << row;
            EXPECT_EQ(field(Field::PreferentialResult, row)->isReadOnly(), period) << row;
            EXPECT_EQ(field(Field::PreferentialResult, row)->focusPolicy(),
                      period ? Qt::ClickFocus : Qt::StrongFocus)
                << row;
        }
        for (const char* item : {"Raschet", "SaveFile", "OpenFile"})
            EXPECT_EQ(form->controls().menuItem(item)->isEnabled(), period) << item;
        EXPECT_EQ(form->controls().menuItem("SelPeriod")->isChecked(), period);
        EXPECT_EQ(form->controls().menuItem("SelInterval")->isChecked(), !period);
    };
    typePeriod(0, "01.01.2000", "01.01.2001");
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    expectMode(false);
    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    expectMode(true);
}

TEST_F(RowCommandsWindowTest, IntervalEntryThroughTheKeyboard) {
    QTest::keySequence(form.get(), QKeySequence("Ctrl+I"));
    EXPECT_TRUE(form->controls().menuItem("SelInterval")->isChecked());
    EXPECT_FALSE(form->controls().menuItem("SelPeriod")->isChecked());
    EXPECT_TRUE(form->controls().control("Text8")->isVisible());
    EXPECT_FALSE(field(Field::StartDate, 0)->isVisible());
    for (const char* item : {"Raschet", "SaveFile", "OpenFile"})
        EXPECT_FALSE(form->controls().menuItem(item)->isEnabled()) << item;

    type(Field::PreferentialResult, 0, "05-00-00");
    type(Field::PreferentialResult, 1, "03-06-20");
    field(Field::PreferentialResult, 2)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form->controls().textBox(Field::PreferentialTotal)->toPlainText(),
              "08 лет           06 месяцев  20 дней");

    QTest::keySequence(form.get(), QKeySequence("Ctrl+P"));
    EXPECT_TRUE(field(Field::PreferentialResult, 0)->text().isEmpty());
    EXPECT_TRUE(field(Field::PreferentialResult, 0)->isReadOnly());
    EXPECT_TRUE(form->controls().menuItem("Raschet")->isEnabled());
    EXPECT_TRUE(form->controls().menuItem("SelPeriod")->isChecked());
    EXPECT_FALSE(form->controls().menuItem("SelInterval")->isChecked());
}

} // namespace
