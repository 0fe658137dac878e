/*
 * Checks the list of characters that a worksheet file cannot hold against the encoder that writes
 * the file. Texts are set in a worksheet, the list is taken from it, and the same worksheet is
 * then encoded. The two must agree: with entries in the list the encoder gives no bytes, with an
 * empty list it gives some.
 */
#include "files/format/UnsavableCharacters.h"

#include "files/format/Windows1251.h"
#include "files/format/WorksheetFileFormat.h"

#include <gtest/gtest.h>

using files::findUnsavableCharacters;
using model::Field;
using model::Worksheet;

namespace {

TEST(UnsavableCharacters, ListsEachOnceWithTheFirstTextHoldingIt) {
    Worksheet sheet;
    sheet.setText(Field::EmployeeName, u"Müller");
    // The surrogate pair counts as one character, and the ü adds no entry, since the name already
    // gave one.
    sheet.setText(Field::Note, 3, u"\U0001F600 ü \uFFFD");
    sheet.setText(Field::StartDate, 7, u"01\n01.2000");
    sheet.setText(Field::Coefficient, 8, u"1\r");
    sheet.setText(Field::CalendarResult, 9, u"\xD800");
    sheet.setText(Field::Note, 9, u"€ ok\r\n\r\n");

    const std::vector<files::UnsavableCharacter> found = findUnsavableCharacters(sheet);
    ASSERT_EQ(found.size(), 6u);
    const files::UnsavableCharacter expected[] = {
        {U'ü', Field::EmployeeName, 0}, {U'\U0001F600', Field::Note, 3},
        {U'\uFFFD', Field::Note, 3},    {U'\n', Field::StartDate, 7},
        {U'\r', Field::Coefficient, 8}, {0xD800, Field::CalendarResult, 9},
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(found[i].character, expected[i].character);
        EXPECT_EQ(found[i].field, expected[i].field);
        EXPECT_EQ(found[i].row, expected[i].row);
    }
    EXPECT_FALSE(files::encodeWorksheetFile(sheet).has_value());
}

TEST(UnsavableCharacters, NoneInAWorksheetOfTheCodePage) {
    // A line break, a lone CR or LF and a tilde can be saved in a name or a note, while a lone LF
    // in a date cannot.
    model::Text everyCharacter = u"\r\n\r~\n";
    for (int byte = 0; byte < 256; ++byte)
        if (byte != 0x98)
            everyCharacter += files::windows1251Character(static_cast<unsigned char>(byte));
    Worksheet sheet;
    sheet.setText(Field::EmployeeName, everyCharacter);
    sheet.setText(Field::Note, 29, everyCharacter);
    sheet.setText(Field::StartDate, 29, u"Ёё№єЇї.200");
    EXPECT_TRUE(findUnsavableCharacters(sheet).empty());
    EXPECT_TRUE(files::encodeWorksheetFile(sheet).has_value());
}

} // namespace
