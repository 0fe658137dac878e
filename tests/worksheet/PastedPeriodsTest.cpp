/*
 * Checks how pasted text is split into lines and fields and read as periods. `readPastedPeriods`
 * returns the periods in order, with dates in the form 01.09.2005 and a decimal point in the
 * coefficient, plus a count of the lines it skipped. `isPeriodBlock` decides whether a text is
 * such a block or just a single date. Single lines run through a table of parameters; line breaks,
 * quoting and whole exports have tests of their own.
 */
#include "worksheet/PastedPeriods.h"

#include "support/Utf8.h"

#include <gtest/gtest.h>

using worksheet::isPeriodBlock;
using worksheet::PastedPeriod;
using worksheet::readPastedPeriods;

namespace {

// `what` serves as the printed description and, after conversion, as the test name, so it has to
// be unique.
struct LineCase {
    const char* what;
    const char16_t* line;
    std::optional<PastedPeriod> period; // nothing: the line is skipped
};

// Found by the test framework through its name and argument type, so a failure prints the
// description instead of raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.what;
}

class PastedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PastedLineTest, ReadsOneLine) {
    const LineCase& c = GetParam();
    const worksheet::PastedLines read = readPastedPeriods(c.line);
    if (!c.period) {
        // The message is built only when the expectation fails, that is when a period exists, so
        // `front()` has an element to return.
        EXPECT_TRUE(read.periods.empty()) << utf8(read.periods.front().startDate);
        EXPECT_EQ(read.skipped, 1);
        return;
    }
    // Stops the test here if nothing was read, because `front()` below needs an element.
    ASSERT_EQ(read.periods.size(), 1u);
    EXPECT_EQ(read.skipped, 0);
    const PastedPeriod& p = read.periods.front();
    EXPECT_EQ(utf8(p.startDate), utf8(c.period->startDate));
    EXPECT_EQ(utf8(p.endDate), utf8(c.period->endDate));
    EXPECT_EQ(utf8(p.coefficient), utf8(c.period->coefficient));
}

// The common expected result: whatever separator or date order the line uses, the dates come out
// in this form. An empty coefficient means that the line gave none.
const PastedPeriod plain{u"01.09.2005", u"31.08.2010", u""};

// The field separator decides what a comma means: inside a tab or semicolon line it belongs to the
// text or the number, while in a comma line a decimal comma needs quotes. The dates may follow
// other columns, such as a name or a row number. A coefficient of 1,500 is shortened to 1.5 and
// accepted, but 1.125 has no zeros to drop and the whole line is skipped.
INSTANTIATE_TEST_SUITE_P(
    Lines, PastedLineTest,
    ::testing::Values(
        LineCase{"tab", u"01.09.2005\t31.08.2010", plain},
        LineCase{"semicolon", u"01.09.2005;31.08.2010", plain},
        LineCase{"comma", u"01.09.2005,31.08.2010", plain},
        LineCase{"slashes", u"01/09/2005\t31/08/2010", plain},
        LineCase{"dashes", u"01-09-2005;31-08-2010", plain},
        LineCase{"iso", u"2005-09-01,2010-08-31", plain},
        LineCase{"one digit day and month", u"1.9.2005;31.8.2010", plain},
        LineCase{"blanks around fields", u" 01.09.2005 \t 31.08.2010 ", plain},
        LineCase{"quoted fields", u"\"01.09.2005\",\"31.08.2010\"", plain},
        LineCase{"coefficient", u"01.09.2005\t31.08.2010\t1.5",
                 PastedPeriod{u"01.09.2005", u"31.08.2010", u"1.5"}},
        LineCase{"decimal comma in a semicolon line", u"01.09.2005;31.08.2010;1,5",
                 PastedPeriod{u"01.09.2005", u"31.08.2010", u"1.5"}},
        LineCase{"quoted decimal comma in a comma line", u"01.09.2005,31.08.2010,\"1,25\"",
                 PastedPeriod{u"01.09.2005", u"31.08.2010", u"1.25"}},
        LineCase{"trailing zeros of a fraction", u"01.09.2005;31.08.2010;1,500",
                 PastedPeriod{u"01.09.2005", u"31.08.2010", u"1.5"}},
        LineCase{"a comma inside a tab line", u"Иванов, И.\t01.09.2005\t31.08.2010", plain},
        LineCase{"empty coefficient field", u"01.09.2005;31.08.2010;", plain},
        LineCase{"a row number before, results after",
                 u"3\t01.09.2005\t31.08.2010\t2\t04-11-30\t09-11-30\tnote",
                 PastedPeriod{u"01.09.2005", u"31.08.2010", u"2"}},
        LineCase{"a semicolon inside quotes", u"\"a;b\";01.09.2005;31.08.2010", plain},
        LineCase{"heading", u"Начало периода\tКонец периода\tКоэфф.", std::nullopt},
        LineCase{"one date only", u"01.09.2005", std::nullopt},
        LineCase{"end date missing", u"01.09.2005;;1", std::nullopt},
        LineCase{"month 13", u"01.13.2005;31.08.2010", std::nullopt},
        LineCase{"day 32", u"32.01.2005;31.08.2010", std::nullopt},
        LineCase{"two-digit year", u"01.09.05;31.08.10", std::nullopt},
        LineCase{"mixed separators inside a date", u"01.09/2005;31.08.2010", std::nullopt},
        LineCase{"coefficient not a number", u"01.09.2005;31.08.2010;x", std::nullopt},
        LineCase{"coefficient too long for its field", u"01.09.2005;31.08.2010;1.125",
                 std::nullopt},
        LineCase{"text after a date", u"01.09.2005г;31.08.2010", std::nullopt}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "two-digit year" becomes
        // two_digit_year. The cast matters because `isalnum` is undefined for negative values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A spreadsheet's CSV export: byte order mark, CR LF, quoted fields, a
// heading, an empty row of separators and a trailing empty line.
TEST(PastedBlockTest, ReadsASpreadsheetExportInOrder) {
    const worksheet::PastedLines read =
        readPastedPeriods(u"\uFEFF\"Начало\";\"Конец\";\"Коэфф.\"\r\n"
                          u"\"01.09.2005\";\"31.08.2010\";\"1\"\r\n"
                          u";;\r\n"
                          u"2010-09-01;2015-06-15;\"1,5\"\r\n"
                          u"\r\n");
    ASSERT_EQ(read.periods.size(), 2u);
    EXPECT_EQ(read.periods[0], (PastedPeriod{u"01.09.2005", u"31.08.2010", u"1"}));
    EXPECT_EQ(read.periods[1], (PastedPeriod{u"01.09.2010", u"15.06.2015", u"1.5"}));
    // Just the heading counts as skipped; the row of bare separators and the empty last line are
    // passed over without being counted.
    EXPECT_EQ(read.skipped, 1);
}

// A line feed and a lone carriage return both separate lines here, and the last line is read
// although no break follows it.
TEST(PastedBlockTest, LineBreaksOfEveryKindEndALine) {
    const worksheet::PastedLines read = readPastedPeriods(
        u"01.01.2000\t01.02.2000\n01.03.2000\t01.04.2000\r01.05.2000\t01.06.2000");
    ASSERT_EQ(read.periods.size(), 3u);
    EXPECT_EQ(utf8(read.periods[2].endDate), "01.06.2000");
}

// A line break inside quotes belongs to the field, as in a CSV note.
TEST(PastedBlockTest, AQuotedLineBreakStaysInItsLine) {
    const worksheet::PastedLines read =
        readPastedPeriods(u"01.01.2000;01.02.2000;1;\"first\r\nsecond\"\r\n01.03.2000;01.04.2000");
    // Splitting inside the quotes would leave the rest of the note as a line of its own, without
    // dates, and the skipped count would be 1.
    EXPECT_EQ(read.periods.size(), 2u);
    EXPECT_EQ(read.skipped, 0);
}

TEST(PastedBlockTest, TellsABlockFromADate) {
    // Blank lines around a single date do not make a block, so a date copied together with its
    // line break still counts as one date. A second field or a second filled line does make one,
    // even if each line holds a single date.
    EXPECT_FALSE(isPeriodBlock(u"01.09.2005"));
    EXPECT_FALSE(isPeriodBlock(u"01.09.2005\r\n"));
    EXPECT_FALSE(isPeriodBlock(u"\r\n\r\n01.09.2005\n"));
    EXPECT_TRUE(isPeriodBlock(u"01.09.2005\t31.08.2010\n"));
    EXPECT_TRUE(isPeriodBlock(u"01.09.2005\n31.08.2010"));
}

} // namespace
