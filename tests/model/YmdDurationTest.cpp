/*
 * Checks the conversions between day counts, year-month-day durations and their dash-separated
 * texts, and then the reading and writing of ten-character dates. Two tests are round trips over
 * whole ranges, from days to a duration and back and from a duration to its text and back. The
 * others pin single values, among them odd input such as empty text, letters and characters
 * outside the Basic Multilingual Plane.
 */
#include "model/YmdDuration.h"

#include "model/DateText.h"
#include "support/FromDays.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

using model::Number;
using model::YmdDuration;

namespace {

YmdDuration ymd(int years, int months, int days) {
    return {Number(years), Number(months), Number(days)};
}

TEST(YmdDuration, FromDaysIsNormalisedAndUndoesToDaysOverAWideRange) {
    for (int n = -20000; n <= 20000; ++n) {
        YmdDuration d = fromDays(Number(n));
        // These bounds give each day count a single form: days stay in 0 to 29 and months in 0 to
        // 11, so a negative count shows its sign in the years alone.
        ASSERT_GE(d.days, 0);
        ASSERT_LE(d.days, 29);
        ASSERT_GE(d.months, 0);
        ASSERT_LE(d.months, 11);
        ASSERT_EQ(model::toDays(d), n);
    }
    // A year counts 360 days and a month 30: 900 = 2 × 360 + 6 × 30. For -5 the year goes down to
    // -1 and the rest counts up again: -360 + 330 + 25 = -5.
    EXPECT_EQ(fromDays(Number(900)), ymd(2, 6, 0));
    EXPECT_EQ(fromDays(Number(-5)), ymd(-1, 11, 25));
}

TEST(YmdDuration, FormatsResultTexts) {
    // Each part is padded to two characters with the minus sign counted in, so -1 gets no zero.
    // Longer parts such as 100 or -12 are written in full.
    const std::pair<YmdDuration, const char16_t*> cases[] = {
        {ymd(2, 6, 0), u"02-06-00"},
        {ymd(0, 0, 0), u"00-00-00"},
        {ymd(1, 0, 1), u"01-00-01"},
        {ymd(-1, 11, 25), u"-1-11-25"},
        {ymd(100, 0, 0), u"100-00-00"},
        {ymd(5, 3, 7), u"05-03-07"},
        {ymd(-1, -2, 0), u"-1--2-00"},
        {ymd(0, 0, -12), u"00-00--12"},
        {{Number(0), Number(0), Number(1, 2)}, u"00-00-0.5"},
    };
    for (const auto& [duration, text] : cases)
        EXPECT_EQ(utf8(model::formatDuration(duration)), utf8(text));
}

TEST(YmdDuration, ReadResultTextUsesTheFixedPositions) {
    EXPECT_EQ(model::readResultText(u"02-06-00"), ymd(2, 6, 0));
    EXPECT_EQ(model::readResultText(u""), YmdDuration{});
    // Years come from the first two characters, so 100 reads as 10. In the next text the 7 stands
    // before the place where days begin, and the days read as 0.
    EXPECT_EQ(model::readResultText(u"100-00-00"), ymd(10, 0, 0));
    EXPECT_EQ(model::readResultText(u"12-5-7"), ymd(12, 5, 0));
    // Positions count characters: a surrogate pair is one.
    EXPECT_EQ(model::readResultText(u"1\U0001D7D9-06-07"), ymd(1, 6, 7));
}

TEST(YmdDuration, ReadResultTextUndoesFormatDurationForYearsMinus9To99) {
    // Years from -9 to 99 fit into two characters. With -10 or 100 the months and days would move
    // off their fixed positions and the text could not be read back.
    for (int years = -9; years <= 99; ++years)
        for (int months = 0; months < 12; ++months)
            for (int days = 0; days < 30; ++days) {
                const YmdDuration d = ymd(years, months, days);
                ASSERT_EQ(model::readResultText(model::formatDuration(d)), d)
                    << utf8(model::formatDuration(d));
            }
}

TEST(DateText, CompleteOnlyAtExactlyTenCharacters) {
    EXPECT_TRUE(model::isCompleteDate(u"01.02.2003"));
    EXPECT_TRUE(model::isCompleteDate(u"ab.cd.efgh"));
    EXPECT_FALSE(model::isCompleteDate(u"1.2.2003"));
    EXPECT_FALSE(model::isCompleteDate(u"01.02.20031"));
    EXPECT_FALSE(model::isCompleteDate(u""));
    // A character outside the Basic Multilingual Plane is one character.
    EXPECT_FALSE(model::isCompleteDate(u"01.01.20\U0001F600"));
    // Nine characters and one surrogate pair make ten. The text above has eight and a pair, which
    // is nine characters although it fills ten UTF-16 units.
    EXPECT_TRUE(model::isCompleteDate(u"01.01.200\U0001F600"));
}

TEST(DateText, FieldsIgnoreTheSeparatorsAndRanges) {
    for (const char16_t* text : {u"01.02.2003", u"01-02-2003", u"01/02/2003", u"01,02,2003",
                                 u"01+02+2003", u"01 02 2003"}) {
        model::DateFields f = model::dateFields(text);
        EXPECT_EQ(f.day, 1) << utf8(text);
        EXPECT_EQ(f.month, 2) << utf8(text);
        EXPECT_EQ(f.year, 2003) << utf8(text);
    }
    // Numbers are taken as they stand, without a calendar check, and a field that is no number
    // reads as 0.
    model::DateFields odd = model::dateFields(u"45.13.2003");
    EXPECT_EQ(odd.day, 45);
    EXPECT_EQ(odd.month, 13);
    model::DateFields wide = model::dateFields(u"0\U0001F600.07.2000");
    EXPECT_EQ(wide.day, 0);
    EXPECT_EQ(wide.month, 7);
    EXPECT_EQ(wide.year, 2000);
    model::DateFields none = model::dateFields(u"ab.cd.efgh");
    EXPECT_EQ(none.day, 0);
    EXPECT_EQ(none.month, 0);
    EXPECT_EQ(none.year, 0);
}

TEST(DateText, TodayIsWrittenWithTwoDigitDayAndMonth) {
    EXPECT_EQ(utf8(model::dateText(5, 3, 2026)), "05.03.2026");
    EXPECT_EQ(utf8(model::dateText(19, 12, 2026)), "19.12.2026");
}

} // namespace
