/*
 * Checks how the bytes of a worksheet file become a name and thirty rows. A test puts together the
 * lines of a file, the name line first and the row lines after it, has the fixture open them, and
 * compares the texts that come out. The tables hold the lines as Windows-1251 bytes beside the
 * UTF-16 text expected from them. Besides whole files, the tests open odd markers, files with too
 * few or too many lines, and paths that cannot be opened.
 */
#include "FileFixture.h"
#include "support/Utf8.h"

#include <QDir>

using files::WorksheetFileContent;
using files::WorksheetFileRow;

namespace {

using WorksheetFileRead = FileFixture;

std::string line(std::string_view content) {
    return std::string(content) + "\r\n";
}

// A row with no text has each marker in its place with nothing between them, 17 characters in all.
std::string emptyRows(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += line("\";;*;**;***;-*-*\"");
    return rows;
}

// A file whose row 5 is rowLine, all other rows empty.
std::string fileWithRow5(std::string_view rowLine) {
    // One name line, rows 0 to 4, the given row and 24 more make the full 31 lines.
    return line("\"\"") + emptyRows(5) + line(rowLine) + emptyRows(24);
}

void expectRow(const WorksheetFileRow& actual, const WorksheetFileRow& expected) {
    EXPECT_EQ(utf8(actual.startDate), utf8(expected.startDate));
    EXPECT_EQ(utf8(actual.endDate), utf8(expected.endDate));
    EXPECT_EQ(utf8(actual.coefficient), utf8(expected.coefficient));
    EXPECT_EQ(utf8(actual.note), utf8(expected.note));
}

// Notes as the older program wrote them: CR LF as "~~", everything else as it was.
struct NoteCase {
    std::string written;
    std::u16string note;
};

// Tilde pairs are taken from the left, so three tildes are a line break and a tilde, and five are
// two breaks and a tilde.
const NoteCase olderNotes[] = {
    {"a~~b", u"a\r\nb"},
    {"~~~", u"\r\n~"},
    {"~~~~", u"\r\n\r\n"},
    {"~~~~~", u"\r\n\r\n~"},
    {"~a~", u"~a~"},
    {"\"\xEF\xF0\xE8\xEA\xE0\xE7 \xB9 5\"", u"\"приказ № 5\""},
    {";-*-*;*;**;***", u";-*-*;*;**;***"},
    {"a\nb\rc", u"a\nb\rc"},
    {" ", u" "},
    // No character has the byte 0x98: where it starts no escape of ours, or
    // one that this writer would not have written, it stands for itself.
    {"\x98", u"\u0098"},
    {"\x98x", u"\u0098x"},
    {"\x98s", u"\u0098s"},
    {"\x98~x", u"\u0098~x"},
    {"a\x98rb", u"a\rb"},
};

TEST_F(WorksheetFileRead, DecodesNotesAsTheOlderProgramWroteThem) {
    for (const NoteCase& c : olderNotes) {
        SCOPED_TRACE(c.written);
        // The note is all that lies between the marker -*-* and the closing quote, so markers and
        // quotes inside it belong to it.
        const WorksheetFileContent content = opened(fileWithRow5(
            "\"01.01.2000;01.01.2001;*1;**01-00-00;***01-00-00;-*-*" + c.written + "\""));
        expectRow(content.rows[5], {u"01.01.2000", u"01.01.2001", u"1", c.note});
    }
}

struct RowLineCase {
    const char* what;
    std::string line;
    WorksheetFileRow row;
};

// The markers part a line, but a complete date of ten characters is taken by its length. In
// "01;*1;2000;3;-*;**000;*2 the ten characters after the quote are the start date, the ten after
// the next semicolon the end date, and only then does ;* open the coefficient. With missing or
// misplaced markers a long line still gives the dates at characters 2 to 11 and 13 to 22, while a
// short one gives nothing.
const RowLineCase rowLines[] = {
    {"older layout, coefficient at position 25",
     "\"01.01.2000;01.01.2001;*2;**01-00-00\"",
     {u"01.01.2000", u"01.01.2001", u"2", u""}},
    {"current layout of 37 characters, both dates and nothing else",
     "\"01.01.2000;01.01.2001;*;**;***;-*-*\"",
     {u"01.01.2000", u"01.01.2001", u"", u""}},
    {"only a start date, 27 characters",
     "\"01.01.2000;;*;**;***;-*-*\"",
     {u"01.01.2000", u"", u"", u""}},
    {"only an end date", "\";31.12.2000;*;**;***;-*-*\"", {u"", u"31.12.2000", u"", u""}},
    {"a start date and a note",
     "\"01.01.2000;;*;**;***;-*-*\xEE\xF2\xEF\xF3\xF1\xEA\"",
     {u"01.01.2000", u"", u"", u"отпуск"}},
    {"dates being typed", "\"01.0;3;*1;**;***;-*-*\"", {u"01.0", u"3", u"1", u""}},
    {"complete dates with semicolons",
     "\"01;01;2000;31;12;2000;*1.5;**;***;-*-*\"",
     {u"01;01;2000", u"31;12;2000", u"1.5", u""}},
    {"a complete start date with semicolons alone",
     "\"01;01;2000;;*;**;***;-*-*\"",
     {u"01;01;2000", u"", u"", u""}},
    {"a complete end date with semicolons alone",
     "\";31;12;2000;*;**;***;-*-*\"",
     {u"", u"31;12;2000", u"", u""}},
    {"complete dates holding markers",
     "\"01;*1;2000;3;-*;**000;*2;**;***;-*-*x\"",
     {u"01;*1;2000", u"3;-*;**000", u"2", u"x"}},
    {"semicolons in the coefficient", "\";;*;;;**;***;-*-*\"", {u"", u"", u";;", u""}},
    {"blanks outside the quotes",
     "   \"01.01.2000;02.02.2002;*1;**;***;-*-* x \"  ",
     {u"01.01.2000", u"02.02.2002", u"1", u" x "}},
    {"the line ends right after the note marker", "\";;*;**;***;-*-*", {}},
    {"short, without markers", "\"01.01.2000;02.02.2002\"", {}},
    {"long, without markers: the dates at their places",
     "\"01.01.2000;02.02.2002 and whatever follows\"",
     {u"01.01.2000", u"02.02.2002", u"", u""}},
    {"long, the markers in the wrong order",
     "\"01.01.2000;02.02.2002;-*-*;***;**;*note\"",
     {u"01.01.2000", u"02.02.2002", u"", u""}},
    {"nothing at all", "", {}},
};

TEST_F(WorksheetFileRead, TakesRowLinesApart) {
    for (const RowLineCase& c : rowLines) {
        SCOPED_TRACE(c.what);
        const WorksheetFileContent content = opened(fileWithRow5(c.line));
        expectRow(content.rows[5], c.row);
        // The neighbours must stay empty: an odd line may not spill into another row.
        expectRow(content.rows[4], {});
        expectRow(content.rows[6], {});
    }
}

struct NameLineCase {
    std::string line;
    std::u16string name;
};

// Blanks outside go first, then the first and last character, whatever they are: guillemets go as
// quotes do, and ab leaves nothing. A line of one character keeps it as the name.
const NameLineCase nameLines[] = {
    {"\"\"", u""},
    {"  \" \xCF\xE5\xF2\xF0\xEE\xE2 \"  ", u" Петров "},
    {"\xAB\xCF\xE5\xF2\xF0\xEE\xE2\xBB", u"Петров"},
    {"ab", u""},
    {"x", u"x"},
    {"   ", u""},
    {"\"\xCF\xE5\xF2\xF0\xEE\xE2~~\xC8\xE2\xE0\xED\"", u"Петров\r\nИван"},
};

TEST_F(WorksheetFileRead, TakesTheNameFromBetweenTheFirstAndLastCharacter) {
    for (const NameLineCase& c : nameLines) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(utf8(opened(line(c.line) + emptyRows(30)).employeeName), utf8(c.name));
    }
}

TEST_F(WorksheetFileRead, AShortFileGivesEmptyRowsAndExtraLinesChangeNothing) {
    const std::string name = line("\"\xC8\xE2\xE0\xED\xEE\xE2\"");
    WorksheetFileContent onlyName;
    onlyName.employeeName = u"Иванов";
    EXPECT_EQ(opened(name), onlyName);
    // The last line needs no CR LF to count.
    EXPECT_EQ(opened("\"\xC8\xE2\xE0\xED\xEE\xE2\""), onlyName);
    EXPECT_EQ(opened(""), WorksheetFileContent{});

    const std::string full =
        name + line("\"01.01.2000;01.01.2001;*2;**;***;-*-*x\"") + emptyRows(29);
    const WorksheetFileContent expected = opened(full);
    EXPECT_EQ(utf8(expected.rows[0].note), "x");
    // A thirty-first row and an unended line after it are ignored.
    EXPECT_EQ(opened(full + line("\"02.02.2002;03.03.2003;*3;**;***;-*-*y\"") + "tail"), expected);
}

TEST_F(WorksheetFileRead, ReportsWhatCannotBeOpened) {
    using files::FileProblem;
    // std::get throws if the read gave content instead, which fails the test.
    EXPECT_EQ(std::get<FileProblem>(files::readWorksheetFile(pathOf("missing.pzm"))),
              FileProblem::NotFound);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.pzm"));
    EXPECT_EQ(std::get<FileProblem>(files::readWorksheetFile(pathOf("folder.pzm"))),
              FileProblem::NotAFile);
}

} // namespace
