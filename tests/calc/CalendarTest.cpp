/*
 * Checks the calendar length between two dates, through the worksheet and directly. The
 * CalendarTest cases fill in date texts, run calculateCalendar and look at the row, the total and
 * the host's counters. The CalendarLength tests compare calc::calendarLength on 20000 random pairs
 * each with a second way of counting: the borrowing steps written out, or fromDays on a count with
 * months of 30 days and years of 360.
 */
#include "calc/RowMethods.h"
#include "model/ReadLeadingNumber.h"
#include "support/CalcFixture.h"
#include "support/FromDays.h"
#include "support/Utf8.h"

#include <random>

using model::Field;
using model::Number;

namespace {

struct CalendarCase {
    const char16_t* start;
    const char16_t* end;
    bool dayout;
    const char* result;
    int messages;
};

class CalendarTest : public CalcFixture {};

TEST_F(CalendarTest, WorkedExamples) {
    // From 28.02 to 01.03 the days are 1 - 28 + 30 = 3, and the borrowed month cancels the month
    // between. From 15.03 to 14.03 the days become 29, the months -1 + 12 = 11 and the years -1,
    // and one message is expected.
    const CalendarCase cases[] = {
        {u"01.01.2000", u"01.01.2001", false, "01-00-00", 0},
        {u"01.01.2000", u"01.01.2001", true, "01-00-01", 0},
        {u"01.01.2000", u"31.12.2000", false, "01-00-00", 0},
        {u"01.01.2000", u"31.12.2000", true, "01-00-01", 0},
        {u"28.02.2000", u"01.03.2000", false, "00-00-03", 0},
        {u"15.03.2000", u"15.03.2000", false, "00-00-00", 0},
        {u"15.03.2000", u"15.03.2000", true, "00-00-01", 0},
        {u"15.03.2000", u"14.03.2000", false, "-1-11-29", 1},
        {u"01.01.2000", u"30.01.2000", true, "00-01-00", 0},
        {u"00.01.2000", u"01.01.2000", false, "00-00-01", 0},
        {u"01 02 2003", u"01/03/2003", false, "00-01-00", 0},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(utf8(c.start) + " " + utf8(c.end));
        host.current.dayout = c.dayout;
        // The cases share one fixture and one row, so the counter starts afresh for each.
        host.periodErrors = 0;
        sheet.setText(Field::StartDate, 0, c.start);
        sheet.setText(Field::EndDate, 0, c.end);
        calculation.calculateCalendar(0);
        EXPECT_EQ(utf8(sheet.row(0).calendarResult), c.result);
        EXPECT_EQ(host.periodErrors, c.messages);
    }
}

TEST_F(CalendarTest, IncompleteDateLeavesTheResultAndTotalUntouched) {
    sheet.setText(Field::CalendarResult, 4, u"keep");
    // The year has three digits while the end date is complete, so the start date alone must stop
    // the calculation.
    sheet.setText(Field::StartDate, 4, u"01.01.200");
    sheet.setText(Field::EndDate, 4, u"01.01.2001");
    calculation.calculateCalendar(4);
    EXPECT_EQ(utf8(sheet.row(4).calendarResult), "keep");
    EXPECT_TRUE(sheet.calendarTotal().empty());
    EXPECT_EQ(host.periodErrors, 0);
    EXPECT_EQ(host.totalsRefreshes, 0);
}

TEST_F(CalendarTest, RefreshesTheCalendarTotal) {
    sheet.setText(Field::StartDate, 2, u"01.01.2000");
    sheet.setText(Field::EndDate, 2, u"16.03.2001");
    calculation.calculateCalendar(2);
    // The 15 days are 16 - 1, so this relies on dayout being off in a fresh fixture.
    EXPECT_EQ(utf8(sheet.calendarTotal()), "01 лет           02 месяцев  15 дней");
    EXPECT_EQ(host.totalsRefreshes, 1);
}

// The borrowing steps exactly as they are stated, repeated subtraction included.
model::YmdDuration literalCalendar(const model::DateFields& s, const model::DateFields& e,
                                   bool dayout) {
    Number days = e.day - s.day;
    int dayBorrow = 0;
    // Borrows once only: with fields up to 99, a start day of 99 and an end day of 0 leave -69,
    // and the loop below does not touch it. The months behave the same way.
    if (days < 0) {
        days += 30;
        dayBorrow = 1;
    }
    // The extra day is added before the carry, so 01.01 to 30.01 gives 29 + 1 = 30 days and
    // becomes one full month.
    if (dayout)
        days += 1;
    int monthCarry = 0;
    while (days >= 30) {
        days -= 30;
        ++monthCarry;
    }
    Number months = (e.month - s.month) - dayBorrow + monthCarry;
    int monthBorrow = 0;
    if (months < 0) {
        months += 12;
        monthBorrow = 1;
    }
    int yearCarry = 0;
    while (months >= 12) {
        months -= 12;
        ++yearCarry;
    }
    return {(e.year - s.year) - monthBorrow + yearCarry, months, days};
}

TEST(CalendarLength, MatchesTheLiteralStepsForAnyFieldValues) {
    // A fixed seed repeats the same pairs from run to run, so the index printed on a failure leads
    // back to its pair.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> field(0, 99);
    std::uniform_int_distribution<int> year(1900, 2100);
    for (int i = 0; i < 20000; ++i) {
        model::DateFields s{Number(field(random)), Number(field(random)), Number(year(random))};
        model::DateFields e{Number(field(random)), Number(field(random)), Number(year(random))};
        // Steps of 3 here and 2 for dayout let changed and unchanged start days both meet either
        // setting.
        if (i % 3 == 0)
            s.day += Number(1, 2);
        bool dayout = i % 2 == 0;
        ASSERT_EQ(calc::calendarLength(s, e, dayout), literalCalendar(s, e, dayout)) << i;
    }
}

TEST(CalendarLength, EqualsFromDaysOfTheDayNumbersForDatesInRange) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> day(1, 31);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1950, 2050);
    for (int i = 0; i < 20000; ++i) {
        model::DateFields s{Number(day(random)), Number(month(random)), Number(year(random))};
        model::DateFields e{Number(day(random)), Number(month(random)), Number(year(random))};
        // The final 1 stands for dayout, passed as true below: 01.01 to 30.01 of one year counts
        // 29 + 1 = 30. With days of 1 to 31 and months of 1 to 12 a single borrow is enough, which
        // is why the two ways agree here.
        Number n = 360 * (e.year - s.year) + 30 * (e.month - s.month) + (e.day - s.day) + 1;
        ASSERT_EQ(calc::calendarLength(s, e, true), fromDays(n)) << i;
    }
}

} // namespace
