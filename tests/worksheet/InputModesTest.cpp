/*
 * Checks the switch between period entry and interval entry: which fields and commands stay
 * available, what happens to typed and calculated results, and when overlaps are marked or totals
 * summed again. The mode lives in `view.current.inputMode`, which `modes` changes and the
 * behaviour takes into account during its calculations. Results typed in interval entry last only
 * until period entry returns and calculates from the dates again.
 */
#include "worksheet/InputModes.h"

#include "support/FakeView.h"
#include "support/Utf8.h"

#include <functional>
#include <gtest/gtest.h>

using model::Field;

namespace {

class InputModesTest : public BehaviourFixture {
protected:
    // Leaves focus in the field. The typed value reaches the total once focus moves elsewhere, so
    // callers set another focus before reading it.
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
    // Years 5+3+12 make 20 and months 0+6+5 make 11. The 20 days come from row 1 alone: the 7 in
    // the unpadded 12-5-7 adds nothing.
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "20 лет           11 месяцев  20 дней");
    EXPECT_EQ(view.totals(), (worksheet::TotalsShown{false, false, true}));
}

TEST_F(InputModesTest, BackToPeriodEntryDiscardsTypedValuesAndRecalculates) {
    sheet.setText(Field::StartDate, 0, u"01.01.2000");
    sheet.setText(Field::EndDate, 0, u"01.01.2001");
    modes.SelInterval_Click();
    // Row 0 has dates, so its typed value gives way to the calculated year. Row 1 has none, so its
    // typed value simply disappears.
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
    // A copy taken before the click, so that it keeps the old results for comparison.
    const model::PeriodRow before = sheet.row(4);
    modes.SelPeriod_Click();
    EXPECT_EQ(sheet.row(4).preferentialResult, before.preferentialResult);
    EXPECT_EQ(sheet.row(4).calendarResult, before.calendarResult);
}

// Overlapping periods are marked in period entry only: interval entry takes
// the marks away, a check made there marks nothing, and period entry marks
// them again.
TEST_F(InputModesTest, OnlyPeriodEntryMarksOverlaps) {
    // The two periods share the year 2001.
    sheet.setText(Field::StartDate, 0, u"01.01.2000");
    sheet.setText(Field::EndDate, 0, u"01.01.2002");
    sheet.setText(Field::StartDate, 1, u"01.01.2001");
    sheet.setText(Field::EndDate, 1, u"01.01.2003");
    behaviour.recalculateAll();
    ASSERT_TRUE(calc::anyOverlap(view.overlaps));
    modes.SelInterval_Click();
    EXPECT_FALSE(calc::anyOverlap(view.overlaps));
    // Puts nothing back; it serves to run the check that follows such a change while interval
    // entry is on.
    behaviour.putBack([] {});
    EXPECT_FALSE(calc::anyOverlap(view.overlaps));
    modes.SelPeriod_Click();
    // An entry holds the index of the row it overlaps with, so the two rows point at each other.
    EXPECT_EQ(view.overlaps[0], 1);
    EXPECT_EQ(view.overlaps[1], 0);
}

// A change of language writes the totals' empty text in the new language;
// once totals are shown in period entry, they are summed again from the rows
// at once, since the report prints them.
TEST_F(InputModesTest, ALanguageSwitchSumsShownPeriodTotalsAgain) {
    // `before` brings about the situation to test, and `summed` tells whether the language switch
    // should replace the total.
    struct Case {
        const char* what;
        std::function<void()> before;
        bool summed;
    };
    const Case cases[] = {
        {"totals shown", [] {}, true},
        {"interval entry", [this] { modes.SelInterval_Click(); }, false},
        {"totals hidden", [this] { behaviour.showTotals({}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left interval entry on, so each case starts from period
        // entry.
        modes.SelPeriod_Click();
        sheet.setText(Field::StartDate, 0, u"01.01.2000");
        sheet.setText(Field::EndDate, 0, u"01.01.2001");
        behaviour.recalculateAll();
        // Must follow the recalculation, which writes totals and would show the group again after
        // "totals hidden" had put it away.
        c.before();
        // A planted value that the rows do not add up to: it survives unless the total is really
        // summed again.
        sheet.setText(Field::CalendarTotal, u"00-00-00");
        behaviour.languageSwitched();
        EXPECT_EQ(utf8(sheet.calendarTotal()),
                  c.summed ? "01 лет           00 месяцев  00 дней" : "00-00-00");
    }
}

} // namespace
