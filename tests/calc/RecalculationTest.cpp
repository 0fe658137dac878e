/*
 * Tests recalculateAll, the pass that brings the rows, both totals and the overlap marks in line
 * with the sheet and the options. The tests fill the sheet, change host.current, run the pass and
 * read the results back. Counters in the host and an observer on the sheet show how often the pass
 * read the options or wrote a total; they keep running, so a test that counts resets them after
 * filling the rows.
 */
#include "calc/Totals.h"
#include "support/CalcFixture.h"
#include "support/Utf8.h"

#include <array>
#include <random>

using model::Field;

namespace {

class RecalculationTest : public CalcFixture {};

TEST_F(RecalculationTest, EmptyWorksheetGivesEmptyResultsAndTotalsOfNothing) {
    sheet.setText(Field::Coefficient, 6, u"2");
    // A result with no dates behind it: the pass must wipe it, yet leave the coefficient 2 of the
    // same row alone.
    sheet.setText(Field::CalendarResult, 6, u"01-00-00");
    host.totalsRefreshes = 0;
    calculation.recalculateAll();
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        EXPECT_TRUE(sheet.row(i).calendarResult.empty());
        EXPECT_TRUE(sheet.row(i).preferentialResult.empty());
    }
    EXPECT_EQ(utf8(sheet.row(6).coefficient), "2");
    // A 1 is filled in only where there is a period to multiply, so a row without dates keeps its
    // empty coefficient.
    EXPECT_TRUE(sheet.row(7).coefficient.empty());
    EXPECT_EQ(utf8(sheet.calendarTotal()), "00 лет           00 месяцев  00 дней");
    EXPECT_EQ(host.totalsRefreshes, 1);
}

TEST_F(RecalculationTest, BringsResultsInLineWithTheOptions) {
    setRow(0, u"01.01.2000", u"01.01.2001", u"1");
    calculation.calculateRow(0);
    host.current.dayout = true;
    // Changing the option recalculates nothing by itself; the old result stays until the pass
    // runs.
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "01-00-00");
    calculation.recalculateAll();
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "01-00-01");
    EXPECT_EQ(utf8(sheet.calendarTotal()), "01 лет           00 месяцев  01 дней");
}

// Every row, the last one included: a pass that stops short leaves the old
// result there and counts it in the totals.
TEST_F(RecalculationTest, ReachesEveryRowUpToTheLast) {
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        setRow(i, u"01.01.2000", u"01.01.2001", u"1");
    calculation.recalculateAll();
    // The first pass gives 01-00-00 in each row. Counting the end day adds one day, so a row the
    // second pass misses still shows the old text.
    host.current.dayout = true;
    calculation.recalculateAll();
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        EXPECT_EQ(utf8(sheet.row(i).calendarResult), "01-00-01") << "row " << i;
    // Thirty rows of one year and one day make 30 years and 30 days, and the 30 days carry into
    // one month.
    EXPECT_EQ(utf8(sheet.calendarTotal()), "30 лет           01 месяцев  00 дней");
}

TEST_F(RecalculationTest, FillsAnEmptyCoefficient) {
    sheet.setText(Field::StartDate, 9, u"01.01.2000");
    sheet.setText(Field::EndDate, 9, u"01.01.2001");
    calculation.recalculateAll();
    EXPECT_EQ(utf8(sheet.row(9).coefficient), "1");
    EXPECT_EQ(utf8(sheet.row(9).preferentialResult), "01-00-00");
}

TEST_F(RecalculationTest, ReversedPeriodMessageCounts) {
    // Each number is one more than calculateRow alone gives for the same period and coefficient in
    // the row calculation tests, which expect 2, 2, 1 and 4.
    const std::pair<const char16_t*, int> cases[] = {
        {u"1", 3}, {u"1.5", 3}, {u"1.25", 2}, {u"", 5}};
    for (const auto& [coefficient, messages] : cases) {
        setRow(0, u"15.03.2000", u"14.03.2000", coefficient);
        host.periodErrors = 0;
        calculation.recalculateAll();
        EXPECT_EQ(host.periodErrors, messages) << utf8(coefficient);
    }
}

// Nested calculations (an empty coefficient's "1") and the force study rule
// included: the options are read once, each total is written once, from the
// results as they finally stand.
TEST_F(RecalculationTest, ReadsTheOptionsOnceAndSumsEachTotalOnceFromTheFinalResults) {
    const char16_t* const coefficients[] = {u"", u"1", u"1.5", u"0.5", u"1.25", u"9e99", u"x"};
    const char16_t* const dates[] = {u"01.09.1990", u"17.03.2004", u"15.03.2000",
                                     u"14.03.2000", u"01.0",       u""};
    int totalWrites = 0;
    sheet.addObserver([&](Field f, int) {
        if (f == Field::CalendarTotal || f == Field::PreferentialTotal)
            ++totalWrites;
    });
    std::mt19937 random(16);
    for (int sheetNumber = 0; sheetNumber < 200; ++sheetNumber) {
        // The type alternates and kof05 is set on every third sheet, so six sheets in a row cover
        // all four combinations.
        host.current.enterpriseType =
            sheetNumber % 2 ? model::EnterpriseType::Force : model::EnterpriseType::Civil;
        host.current.kof05 = sheetNumber % 3 == 0;
        for (int i = 0; i < model::Worksheet::rowCount; ++i)
            setRow(i, dates[random() % 6], dates[random() % 6], coefficients[random() % 7]);
        host.optionReads = 0;
        totalWrites = 0;
        calculation.recalculateAll();
        ASSERT_EQ(host.optionReads, 1);
        ASSERT_EQ(totalWrites, 2);
        // The sum is taken again from the finished sheet. A total written before a nested
        // calculation changed its row would differ from it.
        ASSERT_EQ(
            sheet.calendarTotal(),
            calc::totalText(calc::sumResults(sheet, Field::CalendarResult), host.current.language));
        ASSERT_EQ(sheet.preferentialTotal(),
                  calc::totalText(calc::sumResults(sheet, Field::PreferentialResult),
                                  host.current.language));
    }
}

// The calculation keeps what it read of the dates, the result texts and the
// periods between calls: after any run of edits, option switches and row
// calculations, its pass must leave what a fresh calculation's pass leaves.
TEST_F(RecalculationTest, WhatTheCalculationKeepsNeverShowsInItsResults) {
    const char16_t* const coefficients[] = {u"1", u"2", u"1.5", u"0.5", u"1.25", u"-1"};
    const char16_t* const dates[] = {u"01.09.1990", u"17.03.2004", u"15.03.2000", u"14.03.2000",
                                     u"31.12.1999", u".5.01.2000", u"01.0",       u""};
    std::mt19937 random(26);
    for (int step = 0; step < 600; ++step) {
        // Only four rows are edited, so the same row changes again and again and what is kept for
        // it has to be replaced.
        const int row = static_cast<int>(random() % 4);
        const Field field =
            std::array{Field::StartDate, Field::EndDate, Field::Coefficient}[random() % 3];
        sheet.setText(field, row,
                      field == Field::Coefficient ? coefficients[random() % std::size(coefficients)]
                                                  : dates[random() % std::size(dates)]);
        host.current.dayout = random() % 4 == 0;
        host.current.kof05 = random() % 3 == 0;
        calculation.calculateRow(row);
        // Four steps in five skip the full pass, which lets edits, option changes and row
        // calculations pile up before the next comparison.
        if (step % 5 != 0)
            continue;
        calculation.recalculateAll();
        WiredCalculation fresh;
        // The options go over before the texts, so whatever the edits set off already runs under
        // them.
        fresh.host.current = host.current;
        // Only the typed fields are copied; the results have to come from the new calculation
        // itself.
        for (int i = 0; i < 4; ++i)
            for (Field f : {Field::StartDate, Field::EndDate, Field::Coefficient})
                fresh.sheet.setText(f, i, sheet.text(f, i));
        fresh.calculation.recalculateAll();
        // Whole rows are compared, up to the last one, so a value written to an unedited row shows
        // too.
        for (int i = 0; i < model::Worksheet::rowCount; ++i)
            ASSERT_EQ(sheet.row(i), fresh.sheet.row(i)) << "step " << step << " row " << i;
        ASSERT_EQ(sheet.calendarTotal(), fresh.sheet.calendarTotal()) << "step " << step;
        ASSERT_EQ(sheet.preferentialTotal(), fresh.sheet.preferentialTotal()) << "step " << step;
        ASSERT_EQ(host.overlaps, fresh.host.overlaps) << "step " << step;
    }
}

} // namespace
