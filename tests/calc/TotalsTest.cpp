/*
 * Checks that result texts such as 01-11-20, one to a worksheet row, add up to the right years,
 * months and days and print in both languages. The adding tests fill a worksheet of their own and
 * pass it through sumResults and totalText, or through a KeptSum that lives across edits. The
 * others put settings in host.current, write texts into the fixture's sheet, call calculation and
 * read the row and the totals back from sheet.
 */
#include "calc/Totals.h"

#include "support/CalcFixture.h"
#include "support/Utf8.h"

#include <random>

using model::Field;
using model::UiLanguage;

namespace {

const char* const russianNothing = "00 лет           00 месяцев  00 дней";

// Coefficients are written before results: their change rule recalculates the row.
class TotalsTest : public CalcFixture {};

// Thirty days carry into a month and twelve months into a year. In the second case 20 + 15 days
// give 1 month and 5 days, 11 + 1 + 1 months give 1 year and 1 month, and 1 + 0 + 1 years give 2.
// Parts below zero do not borrow: -3 + 1 months stay -2.
TEST_F(TotalsTest, SumsCarriesAndWritesBothLanguages) {
    struct Case {
        std::initializer_list<const char16_t*> results;
        const char* russian;
        const char* ukrainian;
    };
    // -1-11-25 twice gives 50 days and 22 months, which carry to 20 days, 11 months and -2 + 1 =
    // -1 year. In 12-5-7, shorter than the eight characters of the other texts, the 7 is expected
    // not to count.
    const Case cases[] = {
        {{}, russianNothing, "00 рокiв         00 мiсяцiв  00 днів"},
        {{u"01-11-20", u"00-01-15"},
         "02 лет           01 месяцев  05 дней",
         "02 рокiв         01 мiсяцiв  05 днів"},
        {{u"00-00-10", u"00-00-20"}, "00 лет           01 месяцев  00 дней", nullptr},
        {{u"00-06-00", u"00-06-00"}, "01 лет           00 месяцев  00 дней", nullptr},
        // The carried month completes a year.
        {{u"00-11-15", u"00-00-15"},
         "01 лет           00 месяцев  00 дней",
         "01 рокiв         00 мiсяцiв  00 днів"},
        {{u"12-5-7"}, "12 лет           05 месяцев  00 дней", nullptr},
        {{u"-1-11-25", u"-1-11-25"}, "-1 лет           11 месяцев  20 дней", nullptr},
        {{u"00--3-00", u"00-01-00"}, "00 лет           -2 месяцев  00 дней", nullptr},
        {{u"00-00-.5", u"00-00-01"}, "00 лет           00 месяцев  1.5 дней", nullptr},
        {{u"00-00--5", u"00-00-02"}, "00 лет           00 месяцев  -3 дней", nullptr},
        {{u"00-00-99", u"00-00-99", u"00-00-99"}, "00 лет           09 месяцев  27 дней", nullptr},
    };
    for (const Case& c : cases) {
        model::Worksheet rows;
        int row = 0;
        for (const char16_t* text : c.results)
            rows.setText(Field::CalendarResult, row++, text);
        model::YmdDuration sum = calc::sumResults(rows, Field::CalendarResult);
        EXPECT_EQ(utf8(calc::totalText(sum, UiLanguage::Russian)), c.russian);
        if (c.ukrainian) {
            EXPECT_EQ(utf8(calc::totalText(sum, UiLanguage::Ukrainian)), c.ukrainian);
        }
    }
}

// The sum a calculation keeps reads again only the texts that changed: after
// any run of edits it must equal a sum read afresh.
TEST_F(TotalsTest, AKeptSumFollowsEveryEdit) {
    const char16_t* results[] = {u"",         u"01-11-20", u"00-01-15", u".5-.5-.5",
                                 u"-1-11-29", u"12-5-7",   u"99-99-99", u"00-00--1"};
    // The fixed seed repeats the run, so a failing step can be reached again. Eight texts fall on
    // five rows, so rows are overwritten often, also by the empty text.
    std::mt19937 random(11);
    calc::KeptSum kept(Field::PreferentialResult);
    model::Worksheet rows;
    for (int step = 0; step < 2000; ++step) {
        rows.setText(Field::PreferentialResult, static_cast<int>(random() % 5),
                     results[random() % std::size(results)]);
        ASSERT_EQ(kept.run(rows), calc::KeptSum(Field::PreferentialResult).run(rows))
            << "step " << step;
    }
}

TEST_F(TotalsTest, UkrainianWordsKeepTheirLatinAndCyrillicLetters) {
    model::Text text = calc::totalText({}, UiLanguage::Ukrainian);
    // The escapes pin letters that look alike: Latin U+0069 in the words for years and months,
    // Cyrillic U+0456 in the word for days.
    EXPECT_EQ(text, u"00 рок\u0069в         00 м\u0069сяц\u0069в  00 дн\u0456в");
    EXPECT_EQ(calc::totalText({}, UiLanguage::Russian).size(), 2u + 15 + 2 + 10 + 2 + 5);
}

TEST_F(TotalsTest, YearsAreNeverLimited) {
    model::Worksheet rows;
    // Thirty rows of 40 years make 1200, so the years outgrow two digits.
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        rows.setText(Field::PreferentialResult, i, u"40-00-00");
    EXPECT_EQ(utf8(calc::totalText(calc::sumResults(rows, Field::PreferentialResult),
                                   UiLanguage::Russian)),
              "1200 лет           00 месяцев  00 дней");
}

TEST_F(TotalsTest, ForceStructuresCountAStudyPeriodWithItsPreferentialValue) {
    host.current.enterpriseType = model::EnterpriseType::Force;
    sheet.setText(Field::Coefficient, 3, u"0.5");
    sheet.setText(Field::CalendarResult, 3, u"02-00-00");
    sheet.setText(Field::PreferentialResult, 3, u"01-00-00");
    // The call puts the row's preferential result in place of its calendar result and renews the
    // calendar total from it.
    calculation.refreshPreferentialTotal(3);
    EXPECT_EQ(utf8(sheet.row(3).calendarResult), "01-00-00");
    EXPECT_EQ(utf8(sheet.calendarTotal()), "01 лет           00 месяцев  00 дней");

    // These spell the same number, yet the rule goes by the exact text 0.5 and leaves their
    // calendar result alone.
    for (const char16_t* other : {u"0.50", u".5", u" 0.5"}) {
        sheet.setText(Field::Coefficient, 4, other);
        sheet.setText(Field::CalendarResult, 4, u"02-00-00");
        sheet.setText(Field::PreferentialResult, 4, u"01-00-00");
        calculation.refreshPreferentialTotal(4);
        EXPECT_EQ(utf8(sheet.row(4).calendarResult), "02-00-00") << utf8(other);
    }
}

TEST_F(TotalsTest, CivilInstitutionKeepsTheCalendarResult) {
    sheet.setText(Field::Coefficient, 3, u"0.5");
    sheet.setText(Field::CalendarResult, 3, u"02-00-00");
    sheet.setText(Field::PreferentialResult, 3, u"01-00-00");
    calculation.refreshPreferentialTotal(3);
    EXPECT_EQ(utf8(sheet.row(3).calendarResult), "02-00-00");
}

TEST_F(TotalsTest, ForceRuleWorksThroughTheRowCalculationWithTheCap) {
    host.current.enterpriseType = model::EnterpriseType::Force;
    host.current.kof05 = true;
    // The period is 5 years and 10 months, half of which is 02-11-00. The expected 02-06-00 is
    // half of 5 years, so the cap has cut the period.
    setRow(0, u"01.09.1990", u"01.07.1996", u"0.5");
    calculation.calculateRow(0);
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "02-06-00");
    EXPECT_EQ(utf8(sheet.calendarTotal()), "02 лет           06 месяцев  00 дней");
}

TEST_F(TotalsTest, IntervalEntryWritesTheTotalToo) {
    host.current.inputMode = model::InputMode::Interval;
    sheet.setText(Field::PreferentialResult, 0, u"05-00-00");
    sheet.setText(Field::PreferentialResult, 1, u"03-06-20");
    // One call for row 1 adds up both rows: 5 + 3 years, 6 months and 20 days.
    calculation.refreshPreferentialTotal(1);
    EXPECT_EQ(host.totalsRefreshes, 1);
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "08 лет           06 месяцев  20 дней");
}

} // namespace
