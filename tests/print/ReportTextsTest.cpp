/*
 * Checks the fixed report texts of both languages for gaps and the Ukrainian ones for their exact
 * mix of look-alike letters. A wrong letter would be invisible in the source, so the letters are
 * counted by code point.
 */
#include "print/ReportTexts.h"

#include "support/TextTables.h"
#include "support/Utf8.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(ReportTexts, NoTextOfEitherLanguageIsEmptyOrMissing) {
    using Empty = std::vector<std::size_t>;
    // Comparing with an empty list, rather than testing a flag, makes a failure show which entries
    // were reported.
    EXPECT_EQ(emptyTexts<model::TextView>(print::russianReportTexts), Empty{});
    EXPECT_EQ(emptyTexts<model::TextView>(print::ukrainianReportTexts), Empty{});
}

// Latin i and Cyrillic і look alike; count them where each belongs.
TEST(ReportTexts, UkrainianTextsUseTheLatinIExceptInDniv) {
    const print::ReportTexts& t = print::ukrainianReportTexts;
    struct Case {
        model::TextView text;
        long latinI;
        long cyrillicI;
        long cyrillicYe;
    };
    // In the result heading, "рокiв" has one Latin i and "мiсяцiв" two, which makes 3, and the one
    // Cyrillic letter is in "днів".
    const Case cases[] = {
        {t.startHeading, 1, 0, 0},
        {t.endHeading, 2, 0, 0},
        {t.coefficientHeading, 1, 0, 0},
        {t.resultHeading, 3, 1, 0},
        {t.noteHeading, 1, 0, 0},
        {t.resultSubheading, 1, 0, 0},
        {t.totalsCaption, 1, 0, 1},
        {t.calendarTotalLabel, 0, 0, 0},
        {t.preferentialTotalLabel, 1, 0, 0},
        {t.intervalHeading, 0, 0, 0},
        {t.intervalTotalCaption, 1, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::count(c.text.begin(), c.text.end(), u'\u0069'), c.latinI) << utf8(c.text);
        EXPECT_EQ(std::count(c.text.begin(), c.text.end(), u'\u0456'), c.cyrillicI) << utf8(c.text);
        EXPECT_EQ(std::count(c.text.begin(), c.text.end(), u'\u0454'), c.cyrillicYe)
            << utf8(c.text);
    }
    // The counts do not tell where a letter stands, so the endings pin the place of the two
    // Cyrillic ones.
    EXPECT_TRUE(t.resultHeading.ends_with(u"дн\u0456в)"));
    EXPECT_TRUE(t.totalsCaption.ends_with(u"склада\u0454"));
}

} // namespace
