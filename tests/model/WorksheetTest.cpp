/*
 * Checks what a write to the worksheet does: the text is cut to the limit of its field, stored,
 * and reported to the observers in the order they were added. Limits count whole characters, not
 * UTF-16 units. A write of the same text is reported again, so an observer cannot take a call as a
 * sign of change.
 */
#include "model/Worksheet.h"

#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <vector>

using model::Field;
using model::Worksheet;

namespace {

TEST(Worksheet, CutsEveryWriteToTheFieldLimit) {
    Worksheet sheet;
    // The limits met here are 10 characters for a date, 4 for the coefficient and 8 for the
    // preferential result. The calendar result keeps all 9 of its characters, and the note all
    // 500.
    sheet.setText(Field::StartDate, 3, u"01.01.20001");
    sheet.setText(Field::Coefficient, 3, u"1.255");
    sheet.setText(Field::PreferentialResult, 3, u"00-00--12");
    sheet.setText(Field::CalendarResult, 3, u"100-00-00");
    sheet.setText(Field::Note, 3, std::u16string(500, u'x'));
    EXPECT_EQ(utf8(sheet.row(3).startDate), "01.01.2000");
    EXPECT_EQ(utf8(sheet.row(3).coefficient), "1.25");
    EXPECT_EQ(utf8(sheet.row(3).preferentialResult), "00-00--1");
    EXPECT_EQ(utf8(sheet.row(3).calendarResult), "100-00-00");
    EXPECT_EQ(sheet.row(3).note.size(), 500u);
}

TEST(Worksheet, LimitsCountCharactersAndNeverSplitAPair) {
    const char16_t* digit1 = u"\U0001D7D9"; // MATHEMATICAL DOUBLE-STRUCK DIGIT ONE
    struct Case {
        Field field;
        std::u16string written;
        std::u16string kept;
    };
    // With a limit of 4, 156 and the digit are 4 characters in 5 UTF-16 units and stay whole.
    // After 1567 the digit is the fifth character and goes with both its units, as half a pair
    // would be no character.
    const Case cases[] = {
        {Field::Coefficient, u"156" + std::u16string(digit1), u"156" + std::u16string(digit1)},
        {Field::Coefficient, u"1567" + std::u16string(digit1), u"1567"},
        {Field::Coefficient, std::u16string(digit1) + digit1 + digit1 + digit1 + u"5",
         std::u16string(digit1) + digit1 + digit1 + digit1},
        {Field::EndDate, u"01.01.200" + std::u16string(digit1) + u"9",
         u"01.01.200" + std::u16string(digit1)},
    };
    for (const Case& c : cases) {
        Worksheet sheet;
        sheet.setText(c.field, 0, c.written);
        EXPECT_EQ(sheet.text(c.field, 0), c.kept) << utf8(c.written);
    }
}

TEST(Worksheet, NotifiesOncePerWriteInOrderEvenWhenTheTextIsUnchanged) {
    Worksheet sheet;
    // First the observer's number, then field * 100 + row, which stays unique because rows end at
    // 29.
    std::vector<std::pair<int, int>> seen;
    sheet.addObserver(
        [&](Field f, int row) { seen.emplace_back(1, static_cast<int>(f) * 100 + row); });
    sheet.addObserver(
        [&](Field f, int row) { seen.emplace_back(2, static_cast<int>(f) * 100 + row); });
    sheet.setText(Field::Coefficient, 7, u"1");
    sheet.setText(Field::Coefficient, 7, u"1");
    sheet.setText(Field::EmployeeName, u"Иванов");
    const int coefficient7 = static_cast<int>(Field::Coefficient) * 100 + 7;
    // The name has no row and is reported with row 0.
    const int name = static_cast<int>(Field::EmployeeName) * 100;
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, coefficient7},
                                                      {2, coefficient7},
                                                      {1, coefficient7},
                                                      {2, coefficient7},
                                                      {1, name},
                                                      {2, name}}));
    EXPECT_EQ(utf8(sheet.employeeName()), "Иванов");
}

TEST(Worksheet, TheObserverSeesTheNewText) {
    Worksheet sheet;
    std::u16string seen;
    // Reads the sheet from inside the call, so the text must be stored before the observers are
    // told.
    sheet.addObserver([&](Field f, int row) { seen = sheet.text(f, row); });
    sheet.setText(Field::EndDate, 29, u"31.12.2000");
    EXPECT_EQ(utf8(seen), "31.12.2000");
}

} // namespace
