#include "files/format/UnsavableCharacters.h"
#include "files/format/Windows1251.h"
#include "files/format/WorksheetFileFormat.h"
#include "support/OpenedSheet.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

using model::Field;
using model::Text;
using model::Worksheet;

namespace {

// Random worksheets within the field limits. Every text may hold the
// characters the markers are made of; the name and the notes hold anything
// the code page has, line breaks and markers included.
class RandomWorksheets {
public:
    // The placeholder of byte 0x98 may also start a name or note, where an
    // odd file put it.
    explicit RandomWorksheets(bool withPlaceholder = false) : withPlaceholder_(withPlaceholder) {
        for (int byte = 0x80; byte < 0x100; ++byte)
            if (byte != 0x98)
                cyrillicAndSigns_ += files::windows1251Character(static_cast<unsigned char>(byte));
    }

    Worksheet next() {
        Worksheet sheet;
        sheet.setText(Field::EmployeeName, freeText());
        for (int row = 0; row < Worksheet::rowCount; ++row) {
            sheet.setText(Field::StartDate, row, date());
            sheet.setText(Field::EndDate, row, date());
            sheet.setText(Field::Coefficient, row, singleLine(0, 4));
            sheet.setText(Field::PreferentialResult, row, singleLine(0, 8));
            sheet.setText(Field::CalendarResult, row, singleLine(0, 9));
            sheet.setText(Field::Note, row, freeText());
        }
        return sheet;
    }

private:
    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    Text singleLine(std::size_t shortest, std::size_t longest) {
        static constexpr std::u16string_view alphabet = u"0123456789.-/ *;~\"dDВвЁё№";
        Text text(shortest + below(longest - shortest + 1), u' ');
        for (char16_t& c : text)
            c = alphabet[below(alphabet.size())];
        return text;
    }

    // Empty, complete or being typed.
    Text date() {
        switch (below(3)) {
        case 0:
            return {};
        case 1:
            return singleLine(10, 10);
        default:
            return singleLine(1, 9);
        }
    }

    Text freeText() {
        static const std::vector<Text> pieces = {
            u"\r\n", u"\r", u"\n",  u"~",    u"~~",    u"\"", u" ",
            u";",    u";*", u";**", u";***", u";-*-*", u"a",  u"Я",
        };
        Text text;
        if (withPlaceholder_ && below(2) == 0)
            text += u'\u0098';
        for (std::size_t n = below(12); n > 0; --n)
            text += below(3) == 0 ? Text(1, cyrillicAndSigns_[below(cyrillicAndSigns_.size())])
                                  : pieces[below(pieces.size())];
        return text;
    }

    bool withPlaceholder_;
    std::mt19937 random_{20240611};
    Text cyrillicAndSigns_;
};

TEST(WorksheetFileRoundTrip, EveryTextReadsBackAsWritten) {
    RandomWorksheets worksheets;
    for (int n = 0; n < 2000; ++n) {
        const Worksheet sheet = worksheets.next();
        const std::optional<std::string> bytes = files::encodeWorksheetFile(sheet);
        ASSERT_TRUE(bytes.has_value());
        const files::WorksheetFileContent content = files::decodeWorksheetFile(*bytes);
        ASSERT_EQ(utf8(content.employeeName), utf8(sheet.employeeName())) << "worksheet " << n;
        for (int row = 0; row < Worksheet::rowCount; ++row) {
            const model::PeriodRow& written = sheet.row(row);
            const files::WorksheetFileRow& read = content.rows[static_cast<std::size_t>(row)];
            SCOPED_TRACE(testing::Message() << "worksheet " << n << ", row " << row);
            ASSERT_EQ(utf8(read.startDate), utf8(written.startDate));
            ASSERT_EQ(utf8(read.endDate), utf8(written.endDate));
            ASSERT_EQ(utf8(read.coefficient), utf8(written.coefficient));
            ASSERT_EQ(utf8(read.note), utf8(written.note));
        }
    }
}

bool readsBack(const files::WorksheetFileContent& content, const Worksheet& sheet) {
    if (content.employeeName != sheet.employeeName())
        return false;
    for (int row = 0; row < Worksheet::rowCount; ++row)
        if (content.rows[static_cast<std::size_t>(row)].note != sheet.row(row).note)
            return false;
    return true;
}

// The placeholder before an escape letter may make a text whose bytes read
// back as another one, "\u0098r" as a lone CR: such a worksheet is refused,
// with the placeholder named, rather than saved changed.
TEST(WorksheetFileRoundTrip, ATextWithThePlaceholderReadsBackOrIsRefusedByName) {
    RandomWorksheets worksheets(true);
    int saved = 0;
    int refused = 0;
    for (int n = 0; n < 2000; ++n) {
        const Worksheet sheet = worksheets.next();
        const std::optional<std::string> bytes = files::encodeWorksheetFile(sheet);
        if (bytes) {
            ++saved;
            ASSERT_TRUE(readsBack(files::decodeWorksheetFile(*bytes), sheet)) << "worksheet " << n;
            ASSERT_TRUE(files::findUnsavableCharacters(sheet).empty()) << "worksheet " << n;
        } else {
            ++refused;
            const std::vector<files::UnsavableCharacter> found =
                files::findUnsavableCharacters(sheet);
            ASSERT_EQ(found.size(), 1u) << "worksheet " << n;
            EXPECT_EQ(found[0].character, U'\u0098');
        }
    }
    EXPECT_GT(saved, 0);
    EXPECT_GT(refused, 0);
}

// A note of another program's file with a lone line feed before a stray
// 0x98 and an escape letter opens as written, and is not saved as a CR.
TEST(WorksheetFileRoundTrip, AStrayByteBeforeAnEscapeLetterIsNotSavedAsALineBreak) {
    std::string bytes = "\"\"\r\n\"01.01.2000;01.01.2001;*1;**;***;-*-*\n\x98r\"\r\n";
    for (int row = 1; row < Worksheet::rowCount; ++row)
        bytes += "\";;*;**;***;-*-*\"\r\n";
    const files::WorksheetFileContent content = files::decodeWorksheetFile(bytes);
    ASSERT_EQ(utf8(content.rows[0].note), utf8(u"\n\u0098r"));
    const Worksheet sheet = sheetOf(content);
    EXPECT_FALSE(files::encodeWorksheetFile(sheet).has_value());
    const std::vector<files::UnsavableCharacter> found = files::findUnsavableCharacters(sheet);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].character, U'\u0098');
    EXPECT_EQ(found[0].field, Field::Note);
    EXPECT_EQ(found[0].row, 0);
}

// Files as other programs and older versions leave them: every text a run of
// any bytes but the line ends, 0x98 included, and the escape letters, tildes
// and quotes around it. Dates and coefficients hold no marker characters, so
// the rows split where they were joined.
class RandomFiles {
public:
    std::string next() {
        std::string bytes = '"' + anyBytes(below(12), multiLine) + "\"\r\n";
        for (int row = 0; row < Worksheet::rowCount; ++row) {
            const auto date = [&] {
                return below(3) == 0 ? std::string() : anyBytes(10, singleLine);
            };
            bytes += '"' + date() + ';' + date() + ";*" + anyBytes(below(5), singleLine) +
                     ";**;***;-*-*" + anyBytes(below(12), multiLine) + "\"\r\n";
        }
        return bytes;
    }

private:
    // Not "s" or "a": 0x98 "s" and 0x98 "a" are the writer's own escapes of ";" and
    // "*", which it writes plain where the line reads back so.
    static constexpr std::string_view singleLine = "\x98\x98\x98rn~\"0.1\xC0\xFF ";
    static constexpr std::string_view multiLine = "\x98\x98\x98rnsa~~~\";*-\"\xC0\xFF ";

    std::size_t below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    std::string anyBytes(std::size_t length, std::string_view alphabet) {
        std::string text(length, ' ');
        for (char& c : text)
            c = alphabet[below(alphabet.size())];
        return text;
    }

    std::mt19937 random_{20261219};
};

// What opens saves again, byte for byte, where the clerk changed nothing: a
// byte the code page does not define included.
TEST(WorksheetFileRoundTrip, AnyFileSavesBackAsItsBytes) {
    RandomFiles files;
    for (int n = 0; n < 2000; ++n) {
        const std::string bytes = files.next();
        const std::optional<std::string> saved =
            files::encodeWorksheetFile(sheetOf(files::decodeWorksheetFile(bytes)));
        ASSERT_TRUE(saved.has_value()) << "file " << n;
        ASSERT_EQ(*saved, bytes) << "file " << n;
    }
}

} // namespace
