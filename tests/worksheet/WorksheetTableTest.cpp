/*
 * Turns a worksheet into a table in two forms, tab-separated text and HTML, and checks both
 * character by character where it matters. The fixture writes results and totals as plain texts
 * with no calculation behind them, so the tests see only the formatting. One test feeds the plain
 * form to the paste reader, which ties the two formats together: a change in the columns of one
 * must still be understood by the other.
 */
#include "worksheet/WorksheetTable.h"

#include "support/Utf8.h"
#include "worksheet/PastedPeriods.h"

#include <algorithm>
#include <gtest/gtest.h>

using model::Field;
using worksheet::worksheetTable;

namespace {

// Headings unlike any caption, so that a heading taken from elsewhere shows.
constexpr worksheet::TableHeadings headings{
    .rowNumber = u"N",
    .startDate = u"from",
    .endDate = u"to",
    .coefficient = u"k",
    .calendarResult = u"calendar",
    .preferentialResult = u"preferential",
    .note = u"note",
    .total = u"total",
};

class WorksheetTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name has angle brackets and an ampersand, so that missing escaping shows in the
        // HTML.
        sheet.setText(Field::EmployeeName, u"Петров <Пётр> & сын");
        setRow(0, u"01.09.2005", u"31.08.2010", u"1", u"04-11-30", u"04-11-30", u"");
        // Row 3 stays empty and is left out; row 4 has a note of two lines
        // and a tab that must not split its cell.
        setRow(3, u"01.09.2010", u"15.06.2015", u"1.5", u"04-09-14", u"07-01-36",
               u"первая\r\nвторая\tстрока");
        // The totals come with line breaks or runs of spaces, and each run must shrink to one
        // space, or a total would break its table line.
        sheet.setText(Field::CalendarTotal, u"09 лет \r\n08 месяцев \r\n14 дней\r\n");
        sheet.setText(Field::PreferentialTotal, u"12 лет           01 месяцев  36 дней");
    }
    void setRow(int row, model::TextView start, model::TextView end, model::TextView k,
                model::TextView calendar, model::TextView preferential, model::TextView note) {
        sheet.setText(Field::StartDate, row, model::Text(start));
        sheet.setText(Field::EndDate, row, model::Text(end));
        sheet.setText(Field::Coefficient, row, model::Text(k));
        sheet.setText(Field::CalendarResult, row, model::Text(calendar));
        sheet.setText(Field::PreferentialResult, row, model::Text(preferential));
        sheet.setText(Field::Note, row, model::Text(note));
    }

    model::Worksheet sheet;
};

TEST_F(WorksheetTableTest, PlainTextIsTabSeparatedWithHeadingAndTotals) {
    // Each line has seven cells and so six tabs, even where the note is empty. The totals line
    // leaves three cells empty after its label, which puts the totals under the two result
    // columns. Numbers are the row index plus one, so index 3 prints as 4.
    EXPECT_EQ(utf8(worksheetTable(sheet, headings).plain),
              "N\tfrom\tto\tk\tcalendar\tpreferential\tnote\n"
              "1\t01.09.2005\t31.08.2010\t1\t04-11-30\t04-11-30\t\n"
              "4\t01.09.2010\t15.06.2015\t1.5\t04-09-14\t07-01-36\tпервая вторая строка\n"
              "total\t\t\t\t09 лет 08 месяцев 14 дней\t12 лет 01 месяцев 36 дней\t\n");
}

// What the program copies, it takes back as the same periods.
TEST_F(WorksheetTableTest, PlainTextPastesBackAsItsPeriods) {
    // The reader has to pass over the row number in front and ignore the results and the note
    // behind the coefficient.
    const worksheet::PastedLines back =
        worksheet::readPastedPeriods(worksheetTable(sheet, headings).plain);
    ASSERT_EQ(back.periods.size(), 2u);
    EXPECT_EQ(back.periods[1], (worksheet::PastedPeriod{u"01.09.2010", u"15.06.2015", u"1.5"}));
    EXPECT_EQ(back.skipped, 2); // the heading and the totals
}

TEST_F(WorksheetTableTest, HtmlHoldsTheNameTheTableAndTheTotalsEscaped) {
    const std::string html = utf8(worksheetTable(sheet, headings).html);
    const std::size_t name = html.find("<p>Петров &lt;Пётр&gt; &amp; сын</p>");
    const std::size_t table = html.find("<table");
    ASSERT_NE(name, std::string::npos) << html;
    ASSERT_NE(table, std::string::npos);
    // The name stands in a paragraph of its own ahead of the table.
    EXPECT_LT(name, table);
    EXPECT_NE(html.find("<tr><th>N</th><th>from</th><th>to</th><th>k</th><th>calendar</th>"
                        "<th>preferential</th><th>note</th></tr>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<tr><td>4</td><td>01.09.2010</td><td>15.06.2015</td><td>1.5</td>"
                        "<td>04-09-14</td><td>07-01-36</td><td>первая вторая строка</td></tr>"),
              std::string::npos)
        << html;
    const std::size_t totals = html.find("<td>total</td>");
    EXPECT_GT(totals, html.find("<td>4</td>"));
    EXPECT_NE(html.find("<td>09 лет 08 месяцев 14 дней</td><td>12 лет 01 месяцев 36 дней</td>"),
              std::string::npos);
    // Row number 2 is empty and must not appear; no other cell in this data is a bare 2, so the
    // search cannot hit a coefficient.
    EXPECT_EQ(html.find("<td>2</td>"), std::string::npos);
}

TEST(WorksheetTableEmptyTest, AnEmptyWorksheetHasNoNameAndNoRows) {
    model::Worksheet sheet;
    const worksheet::WorksheetTable table = worksheetTable(sheet, headings);
    // The two line ends belong to the heading and the totals, which stay even without periods.
    EXPECT_EQ(std::count(table.plain.begin(), table.plain.end(), u'\n'), 2);
    EXPECT_EQ(utf8(table.html).find("<p>"), std::string::npos);
}

} // namespace
