#include "worksheet/InputModes.h"

#include "support/FakeView.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

using model::Field;

namespace {

class InputModesTest : public BehaviourFixture {
protected:
    void typeResult(int row, const char16_t* text) {
        view.setFocus(Field::PreferentialResult, row);
        view.typeKeys(text);
    }

    worksheet::InputModes modes{sheet, behaviour, view};
};

TEST_F(InputModesTest, IntervalEntryHidesThePeriodFieldsAndDisablesTheFileCommands) {
    modes.SelInterval_Click();
    EXPECT_EQ(view.current.inputMode, model::InputMode::Interval);
    EXPECT_FALSE(view.periodEntryShown());
    EXPECT_FALSE(view.fileCommandsEnabled());
}

TEST_F(InputModesTest, TypedIntervalsAddUpWhenTheFieldIsLeft) {
    modes.SelInterval_Click();
    typeResult(0, u"05-00-00");
    typeResult(1, u"03-06-20");
    typeResult(2, u"12-5-7");
    view.setFocus(Field::PreferentialResult, 3);
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "20 лет           11 месяцев  20 дней");
    EXPECT_EQ(view.totals(), (worksheet::TotalsShown{false, false, true}));
}

TEST_F(InputModesTest, BackToPeriodEntryDiscardsTypedValuesAndRecalculates) {
    sheet.setText(Field::StartDate, 0, u"01.01.2000");
    sheet.setText(Field::EndDate, 0, u"01.01.2001");
    modes.SelInterval_Click();
    typeResult(0, u"09-00-00");
    typeResult(1, u"05-00-00");
    view.setFocus(Field::PreferentialResult, 2);
    modes.SelPeriod_Click();
    EXPECT_EQ(view.current.inputMode, model::InputMode::Period);
    EXPECT_EQ(utf8(sheet.row(0).preferentialResult), "01-00-00");
    EXPECT_TRUE(sheet.row(1).preferentialResult.empty());
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "01 лет           00 месяцев  00 дней");
    EXPECT_TRUE(view.fileCommandsEnabled());
    EXPECT_TRUE(view.periodEntryShown());
}

TEST_F(InputModesTest, PeriodEntryAgainRecomputesTheSameResults) {
    sheet.setText(Field::StartDate, 4, u"01.01.2000");
    sheet.setText(Field::EndDate, 4, u"01.08.2000");
    sheet.setText(Field::Coefficient, 4, u"1.5");
    const model::PeriodRow before = sheet.row(4);
    modes.SelPeriod_Click();
    EXPECT_EQ(sheet.row(4).preferentialResult, before.preferentialResult);
    EXPECT_EQ(sheet.row(4).calendarResult, before.calendarResult);
}

} // namespace
