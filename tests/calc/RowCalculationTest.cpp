/*
 * Tests calculateRow, which turns a row's dates and coefficient into a calendar length and a
 * preferential one, the period multiplied by the coefficient. Lengths count 30 days to a month and
 * 12 months to a year. Most tests go through the sheet and compare result texts, some relying on
 * the recalculation that setText itself sets off; the last calls preferentialLength directly and
 * compares two of its methods with plain day counts.
 */
#include "calc/RowMethods.h"
#include "support/CalcFixture.h"
#include "support/FromDays.h"
#include "support/Utf8.h"

#include <random>

using model::Field;
using model::Number;

namespace {

struct RowCase {
    const char16_t* start;
    const char16_t* end;
    const char16_t* coefficient;
    bool dayout;
    // Limits the result of coefficient 0.5 to 900 days, which is 02-06-00. From 01.09.1990 to
    // 01.07.1996 is 05-10-00; half of it is 02-11-00, and with the limit 02-06-00.
    bool kof05;
    const char* calendar;
    const char* preferential;
};

class RowCalculationTest : public CalcFixture {
protected:
    // The options are set before the texts, so anything the edits set off already uses them.
    void calculate(const RowCase& c) {
        host.current.dayout = c.dayout;
        host.current.kof05 = c.kof05;
        setRow(0, c.start, c.end, c.coefficient);
        calculation.calculateRow(0);
    }
};

TEST_F(RowCalculationTest, WorkedExamplesAndEdgeCases) {
    const RowCase cases[] = {
        {u"01.01.2000", u"01.07.2000", u"2", false, false, "00-06-00", "01-00-00"},
        {u"01.01.2000", u"11.01.2000", u"3", false, false, "00-00-10", "00-01-00"},
        {u"01.01.2000", u"01.08.2000", u"1.5", false, false, "00-07-00", "00-10-15"},
        {u"01.01.2000", u"21.01.2000", u"2.5", false, false, "00-00-20", "00-01-20"},
        {u"01.01.2000", u"16.01.2000", u"0.5", false, false, "00-00-15", "00-00-07"},
        {u"01.09.1990", u"01.07.1995", u"0.5", false, false, "04-10-00", "02-05-00"},
        {u"01.09.1990", u"01.07.1996", u"0.5", false, false, "05-10-00", "02-11-00"},
        {u"01.09.1990", u"01.07.1996", u"0.5", false, true, "05-10-00", "02-06-00"},
        {u"01.09.1990", u"01.07.1996", u".5", false, true, "05-10-00", "02-06-00"},
        {u"01.01.2000", u"01.01.2001", u"1.25", false, false, "01-00-00", "01-03-00"},
        {u"01.01.2000", u"11.01.2000", u"1.25", false, false, "00-00-10", "00-00-13"},
        {u"01.01.2000", u"11.01.2000", u"1.25", true, false, "00-00-11", "00-00-14"},
        {u"01.01.2000", u"01.01.2001", u"1.33", false, false, "01-00-00", "01-03-29"},
        {u"01.01.2000", u"01.03.2001", u"", false, false, "01-02-00", "01-02-00"},
        {u"01.01.2000", u"30.01.2000", u"2", true, false, "00-01-00", "00-02-00"},
        // Exactly 900 days stays; 901 is capped.
        {u"01.01.2000", u"01.01.2005", u"0.5", false, true, "05-00-00", "02-06-00"},
        {u"01.01.2000", u"01.01.2005", u"0.5", true, true, "05-00-01", "02-06-00"},
        {u"01.01.2000", u"03.01.2005", u"0.5", false, true, "05-00-02", "02-06-00"},
        {u"01.01.2000", u"03.01.2005", u"0.5", false, false, "05-00-02", "02-06-01"},
        // 12.5 has a canonical text of four characters: the day-count method.
        {u"01.01.2000", u"02.01.2000", u"12.5", false, false, "00-00-01", "00-00-13"},
        {u"01.01.2000", u"01.01.2001", u"ab", false, false, "01-00-00", "00-00-00"},
        {u"01.01.2000", u"01.01.2001", u"1,5", false, false, "01-00-00", "01-00-00"},
        {u"01.01.2000", u"01.01.2001", u"&H2", false, false, "01-00-00", "02-00-00"},
        {u"01.01.2000", u"01.03.2001", u"-1", false, false, "01-02-00", "-1--2-00"},
        {u"11.01.2000", u"01.01.2000", u"1.25", false, false, "-1-11-20", "00-00--1"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(utf8(c.start) + " " + utf8(c.end) + " k=" + utf8(c.coefficient));
        calculate(c);
        // A reversed period carries its minus in the years: 10 days back is -1-11-20, that is -360
        // + 330 + 20 days.
        EXPECT_EQ(utf8(sheet.row(0).calendarResult), c.calendar);
        // A coefficient such as 0.5 cuts the part of a day, the day-count method rounds it: 15
        // days at 0.5 are 7.5 and give 7, while 10 days at 1.25 are 12.5 and give 13. Odd texts
        // still have a value: ab counts as 0, "1,5" as 1 and &H2 as 2.
        EXPECT_EQ(utf8(sheet.row(0).preferentialResult), c.preferential);
    }
}

// Negative products are not carried; the negative years alone bring the
// message, the period itself being in order.
TEST_F(RowCalculationTest, NegativeWholeCoefficientOverWholeYearsShowsOneMessage) {
    setRow(0, u"01.01.2000", u"01.01.2001", u"-1");
    calculation.calculateRow(0);
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "01-00-00");
    EXPECT_EQ(utf8(sheet.row(0).preferentialResult), "-1-00-00");
    EXPECT_EQ(host.periodErrors, 1);
}

TEST_F(RowCalculationTest, ReversedPeriodMessagesDependOnTheMethod) {
    // 1.25, 12.5 and -0.5 are four characters long and take the day-count method, where only the
    // reversed period brings a message; a product with 0 is not negative, so it adds none either.
    // The empty coefficient gives 4, twice the 2 of a typed 1, because filling in the 1 sets off a
    // nested calculation.
    const std::pair<const char16_t*, int> cases[] = {
        {u"1", 2},    {u"2", 2},    {u"1.5", 2}, {u"0.5", 2}, {u"1.25", 1},
        {u"12.5", 1}, {u"-0.5", 1}, {u"0", 1},   {u"", 4},
    };
    for (const auto& [coefficient, messages] : cases) {
        SCOPED_TRACE(utf8(coefficient));
        setRow(0, u"15.03.2000", u"14.03.2000", coefficient);
        host.periodErrors = 0;
        calculation.calculateRow(0);
        EXPECT_EQ(host.periodErrors, messages);
    }
}

TEST_F(RowCalculationTest, IncompleteDateEmptiesBothResultsAndKeepsTheCoefficient) {
    setRow(5, u"01.01.2000", u"01.01.2001", u"2");
    calculation.calculateRow(5);
    // No calculateRow follows: the edit itself clears the results and takes the row out of the
    // totals. It has to come before the coefficient is erased, since with both dates complete a 1
    // would be put back.
    sheet.setText(Field::EndDate, 5, u"01.01.200");
    sheet.setText(Field::Coefficient, 5, u"");
    EXPECT_TRUE(sheet.row(5).calendarResult.empty());
    EXPECT_TRUE(sheet.row(5).preferentialResult.empty());
    EXPECT_TRUE(sheet.row(5).coefficient.empty());
    EXPECT_EQ(utf8(sheet.calendarTotal()), "00 лет           00 месяцев  00 дней");
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "00 лет           00 месяцев  00 дней");
}

TEST_F(RowCalculationTest, ErasingTheCoefficientPutsOneBack) {
    setRow(1, u"01.01.2000", u"01.01.2001", u"2");
    sheet.setText(Field::Coefficient, 1, u"");
    EXPECT_EQ(utf8(sheet.row(1).coefficient), "1");
    EXPECT_EQ(utf8(sheet.row(1).preferentialResult), "01-00-00");
}

TEST_F(RowCalculationTest, TypingACoefficientRecalculatesAfterEveryKeystroke) {
    setRow(0, u"01.01.2000", u"01.01.2001", u"");
    // "1." reads as 1. At 1.2 the 360 days become 432, which is 1 year, 2 months and 12 days; at
    // 1.25 they become 450, or 01-03-00.
    const std::pair<const char16_t*, const char*> steps[] = {
        {u"1", "01-00-00"}, {u"1.", "01-00-00"}, {u"1.2", "01-02-12"}, {u"1.25", "01-03-00"}};
    for (const auto& [typed, preferential] : steps) {
        sheet.setText(Field::Coefficient, 0, typed);
        EXPECT_EQ(utf8(sheet.row(0).preferentialResult), preferential) << utf8(typed);
    }
}

TEST_F(RowCalculationTest, HugeInputsAreExactAndEndAtOnce) {
    setRow(0, u"01.01.2000", u"01.01.2001", u"9e99");
    calculation.calculateRow(0);
    EXPECT_EQ(utf8(sheet.row(0).preferentialResult), "90000000"); // cut to 8 of 9e99 years
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "01-00-00");

    setRow(1, u"01.01.2000", u"01.01.9e99", u"1");
    calculation.calculateRow(1);
    // The calendar text is not cut to eight characters as the preferential one is, so every digit
    // is compared. Whole-number arithmetic is needed, because a double cannot hold them all.
    const model::Integer years = 9 * boost::multiprecision::pow(model::Integer(10), 99) - 2000;
    EXPECT_EQ(utf8(sheet.row(1).calendarResult), years.str() + "-00-00");

    setRow(2, u"01.01.2000", u"01.01.2001", u"1e-9");
    calculation.calculateRow(2);
    EXPECT_EQ(utf8(sheet.row(2).preferentialResult), "00-00-00");
}

TEST_F(RowCalculationTest, AFractionInADateFieldGivesExactDecimals) {
    setRow(0, u".5.01.2000", u"01.01.2000", u"1");
    calculation.calculateRow(0);
    // Day .5 lies half a day before day 1, so the length is 0.5. The calendar text keeps all nine
    // characters; the preferential one stops after eight and loses the 5.
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "00-00-0.5");
    EXPECT_EQ(utf8(sheet.row(0).preferentialResult), "00-00-0.");
    // The total reads the two characters "0." at positions 7-8.
    EXPECT_EQ(utf8(sheet.calendarTotal()), "00 лет           00 месяцев  00 дней");
}

// For dates in range and an end not before the start the methods agree with
// their day-count descriptions.
TEST(RowMethods, AgreeWithTheirDayCountsForDatesInRange) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> day(1, 31);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> year(1950, 2050);
    std::uniform_int_distribution<int> whole(0, 5);
    std::uniform_int_distribution<int> tenths(1, 99);
    for (int i = 0; i < 20000; ++i) {
        model::DateFields s{Number(day(random)), Number(month(random)), Number(year(random))};
        model::DateFields e{Number(day(random)), Number(month(random)), Number(year(random))};
        const bool dayout = i % 2 == 0;
        const int extra = dayout ? 1 : 0;
        auto dayNumber = [](const model::DateFields& f) -> Number {
            return 360 * f.year + 30 * f.month + f.day;
        };
        // Reversed pairs are swapped, not skipped, so n is never negative and each round tests
        // something.
        if (dayNumber(e) < dayNumber(s))
            std::swap(s, e);
        const Number n = dayNumber(e) - dayNumber(s) + extra;
        // The days left over after whole months, borrowing 30 when the end day is smaller: from
        // the 20th to the 5th is -15 + 30 = 15. That makes n - d a multiple of 30.
        const Number d = (e.day - s.day < 0 ? e.day - s.day + 30 : e.day - s.day) + extra;

        const Number k(whole(random));
        ASSERT_EQ(calc::preferentialLength(calc::Method::Integer, k, s, e, dayout),
                  fromDays(k * n));

        Number t = Number(tenths(random), 10);
        // 20/10 is the whole number 2, and whole coefficients are covered by the check above.
        if (model::isWhole(t))
            continue;
        model::YmdDuration r = calc::preferentialLength(calc::Method::Tenths, t, s, e, dayout);
        // Only the leftover days lose their fraction; whole months are multiplied exactly. With t
        // = 1.5, n = 45 and d = 15 that is 22, cut from 22.5, plus 45, so 67 days.
        ASSERT_EQ(model::toDays(r), Number(model::floorOf(t * d)) + t * (n - d)) << i;
        // The day count alone would accept 67 days and no months. The ranges make sure of the
        // carry, here to 2 months and 7 days.
        ASSERT_GE(r.days, 0);
        ASSERT_LT(r.days, 30);
        ASSERT_GE(r.months, 0);
        ASSERT_LT(r.months, 12);
    }
}

} // namespace
