#include "FileFixture.h"
#include "support/Utf8.h"

#include <algorithm>
#include <vector>

using model::Field;
using model::Worksheet;

namespace {

using WorksheetFileWrite = FileFixture;

const std::string emptyRowLine = "\";;*;**;***;-*-*\"";

// The file's lines without their CR LF; every line, the last too, must have one.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "the last line has no CR LF";
        lines.push_back(bytes.substr(at, end - at));
        // Without a CR LF the rest of the bytes becomes the last line and the loop ends; the check
        // above has then already failed the test.
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

TEST_F(WorksheetFileWrite, AnEmptyWorksheetIsAnEmptyNameAndThirtyEmptyRowLines) {
    std::string expected = "\"\"\r\n";
    for (int row = 0; row < Worksheet::rowCount; ++row)
        expected += emptyRowLine + "\r\n";
    EXPECT_EQ(saved(Worksheet{}), expected);
    EXPECT_EQ(opened(expected), files::WorksheetFileContent{});
}

TEST_F(WorksheetFileWrite, ACalculatedRowIsFiftyFourCharactersWithThePreferentialResultFirst) {
    Worksheet sheet;
    sheet.setText(Field::EmployeeName, u"Иванов Іван");
    sheet.setText(Field::StartDate, 2, u"01.01.2000");
    sheet.setText(Field::EndDate, 2, u"01.07.2002");
    sheet.setText(Field::Coefficient, 2, u"2");
    sheet.setText(Field::CalendarResult, 2, u"02-06-00");
    sheet.setText(Field::PreferentialResult, 2, u"05-00-00");

    const std::string bytes = saved(sheet);
    const std::vector<std::string> lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "\"\xC8\xE2\xE0\xED\xEE\xE2 \xB2\xE2\xE0\xED\"");
    // The preferential result stands after ** and the calendar result after ***. The quote is 1
    // character, the dates with their semicolons 22, the coefficient with its marker and semicolon
    // 3, the two results likewise 11 and 12, the note marker 4 and the last quote 1, which makes
    // 54.
    EXPECT_EQ(lines[3], "\"01.01.2000;01.07.2002;*2;**05-00-00;***02-06-00;-*-*\"");
    EXPECT_EQ(lines[3].size(), 54u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), emptyRowLine), 29);

    const files::WorksheetFileContent content = opened(bytes);
    EXPECT_EQ(utf8(content.employeeName), "Иванов Іван");
    EXPECT_EQ(content.rows[2], (files::WorksheetFileRow{u"01.01.2000", u"01.07.2002", u"2", u""}));
}

// The name and the notes share one encoding; it keeps every line of the file
// whole and reads back what was written.
struct MultiLineCase {
    std::u16string text;
    std::string written;
};

// A line break is written as two tildes, so a typed tilde takes the byte 0x98 before it where
// another tilde would follow. A tilde before a line break is therefore escaped, while one after it
// is not, since the reader takes pairs from the left. Lone CR and LF become 0x98 with r or n, so
// they cannot be taken for the end of a line.
const MultiLineCase multiLineCases[] = {
    {u"первая\r\nвторая", "\xEF\xE5\xF0\xE2\xE0\xFF~~\xE2\xF2\xEE\xF0\xE0\xFF"},
    {u"\r\n\r\n", "~~~~"},
    {u"сказал \"да\"", "\xF1\xEA\xE0\xE7\xE0\xEB \"\xE4\xE0\""},
    {u"x;-*-*y;*;**\"", "x;-*-*y;*;**\""},
    {u" ~ a~b~ ", " ~ a~b~ "},
    // Tilde pairs typed by the clerk stay tildes.
    {u"~~", "\x98~~"},
    {u"~~~", "\x98~\x98~~"},
    {u"~\r\n", "\x98~~~"},
    {u"\r\n~", "~~~"},
    // Lone line-break characters.
    {u"a\rb\nc", "a\x98rb\x98nc"},
    {u"\n\r", "\x98n\x98r"},
    {u"\r\r\n", "\x98r~~"},
};

TEST_F(WorksheetFileWrite, NamesAndNotesWithLineBreaksTildesQuotesAndMarkersReadBack) {
    for (const MultiLineCase& c : multiLineCases) {
        SCOPED_TRACE(c.written);
        Worksheet sheet;
        sheet.setText(Field::EmployeeName, c.text);
        sheet.setText(Field::Note, 0, c.text);

        const std::string bytes = saved(sheet);
        const std::vector<std::string> lines = linesOf(bytes);
        ASSERT_EQ(lines.size(), 31u);
        EXPECT_EQ(lines[0], "\"" + c.written + "\"");
        // The note comes last in its line, so the markers it may hold lie after the real ones.
        EXPECT_EQ(lines[1], "\";;*;**;***;-*-*" + c.written + "\"");

        const files::WorksheetFileContent content = opened(bytes);
        EXPECT_EQ(utf8(content.employeeName), utf8(c.text));
        EXPECT_EQ(utf8(content.rows[0].note), utf8(c.text));
    }
}

// A date or coefficient holding marker characters reads back. Its ";" and
// "*" are written as they are wherever the line reads back so, as the older
// program wrote them (a complete date keeps its place); otherwise the row's
// texts take the escape byte, so the markers stay the only ones in the line.
TEST_F(WorksheetFileWrite, MarkerCharactersAreEscapedOnlyWhereTheLineWouldNotReadBack) {
    struct Case {
        files::WorksheetFileRow row;
        std::string line;
    };
    const std::string escape = "\x98";
    // In an escaped text 0x98 with s stands for a semicolon and 0x98 with a for an asterisk.
    const std::string s = escape + "s", a = escape + "a";
    // Written plain, the unfinished start date 01;0 would end at its own semicolon and leave the 0
    // to the end date, so it is escaped. 01;02;2003 fills all ten characters and is taken by its
    // length, so it stays plain, and so does the unfinished end date behind it.
    const std::vector<Case> cases = {
        {{u"01;02;2003", u"04;05;2006", u"1.5", u""}, "\"01;02;2003;04;05;2006;*1.5;**;***;-*-*\""},
        {{u"01;02;2003", u"04.05.2006", u"1", u"a;*b"},
         "\"01;02;2003;04.05.2006;*1;**;***;-*-*a;*b\""},
        {{u"", u"1;2", u"", u""}, "\";1;2;*;**;***;-*-*\""},
        {{u"", u"", u"1*", u""}, "\";;*1*;**;***;-*-*\""},
        {{u"01;0", u"", u"", u""}, "\"01" + s + "0;;*;**;***;-*-*\""},
        {{u"01;02;2003", u"04;0", u"", u""}, "\"01;02;2003;04;0;*;**;***;-*-*\""},
        {{u"", u"", u";*", u""}, "\";;*" + s + a + ";**;***;-*-*\""},
        {{u"01.02.2003", u"04.05.2006", u"1;*", u""},
         "\"01.02.2003;04.05.2006;*1" + s + a + ";**;***;-*-*\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Worksheet sheet;
        sheet.setText(Field::StartDate, 0, c.row.startDate);
        sheet.setText(Field::EndDate, 0, c.row.endDate);
        sheet.setText(Field::Coefficient, 0, c.row.coefficient);
        sheet.setText(Field::Note, 0, c.row.note);
        const std::vector<std::string> lines = linesOf(saved(sheet));
        ASSERT_EQ(lines.size(), 31u);
        EXPECT_EQ(lines[1], c.line);
        EXPECT_EQ(opened(saved(sheet)).rows[0], c.row);
    }
}

TEST_F(WorksheetFileWrite, ReplacesALongerFileAsAWhole) {
    const QString path = pathOf("sheet.pzm");
    // The new file has 580 bytes: 10 for the name line and 19 for each of the 30 empty rows. Old
    // bytes left past its end would show in the comparison.
    put(path, std::string(5000, 'x'));
    Worksheet sheet;
    sheet.setText(Field::EmployeeName, u"Петров");
    ASSERT_TRUE(files::writeWorksheetFile(path, sheet));
    EXPECT_EQ(bytesOf(path), *files::encodeWorksheetFile(sheet));
}

} // namespace
