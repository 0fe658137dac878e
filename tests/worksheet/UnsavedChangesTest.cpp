/*
 * Follows whether the worksheet holds changes that would be lost, by comparing its texts with
 * those last marked as saved. The answer is true only if the texts differ from the saved ones and
 * at least one of them is not empty. The callback hears of a change of that answer, not of each
 * edit.
 */
#include "worksheet/UnsavedChanges.h"

#include <gtest/gtest.h>

using model::Field;

namespace {

class UnsavedChangesTest : public ::testing::Test {
protected:
    model::Worksheet sheet;
    std::vector<bool> told;
    worksheet::UnsavedChanges unsaved{sheet, [this](bool any) { told.push_back(any); }};
};

TEST_F(UnsavedChangesTest, EveryKeptTextCountsAndTypingItBackIsNoChange) {
    for (Field f :
         {Field::StartDate, Field::EndDate, Field::Coefficient, Field::Note, Field::EmployeeName}) {
        // The last row is used for row fields, so that tracking which stopped short of it would
        // show.
        const int row = model::isRowField(f) ? 29 : 0;
        sheet.setText(f, row, u"1");
        EXPECT_TRUE(unsaved.any()) << static_cast<int>(f);
        sheet.setText(f, row, u"");
        EXPECT_FALSE(unsaved.any()) << static_cast<int>(f);
    }
    EXPECT_EQ(told,
              (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
}

// Results and totals follow from the other texts, so setting them alone neither counts nor calls
// the callback.
TEST_F(UnsavedChangesTest, ResultsAndTotalsAreNoChangeOfTheirOwn) {
    for (Field f : {Field::CalendarResult, Field::PreferentialResult})
        sheet.setText(f, 4, u"01-00-00");
    sheet.setText(Field::CalendarTotal, u"01 лет");
    sheet.setText(Field::PreferentialTotal, u"01 лет");
    EXPECT_FALSE(unsaved.any());
    EXPECT_TRUE(told.empty());
}

TEST_F(UnsavedChangesTest, SavingMakesTheTextsOfNowTheSavedOnes) {
    sheet.setText(Field::StartDate, 3, u"01.01.2000");
    sheet.setText(Field::EmployeeName, u"Иванов");
    unsaved.markSaved();
    EXPECT_FALSE(unsaved.any());
    // Two edits gave a single true, since the second did not change the answer.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));

    sheet.setText(Field::StartDate, 3, u"");
    EXPECT_TRUE(unsaved.any());
    sheet.setText(Field::StartDate, 3, u"01.01.2000");
    EXPECT_FALSE(unsaved.any());
    // Saving twice in a row tells nothing new.
    unsaved.markSaved();
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

TEST_F(UnsavedChangesTest, AnEmptiedWorksheetLosesNothing) {
    sheet.setText(Field::Note, 7, u"Завод");
    unsaved.markSaved();
    sheet.setText(Field::StartDate, 2, u"01.01.2000");
    ASSERT_TRUE(unsaved.any());
    sheet.setText(Field::Note, 7, u"");
    // The emptied note differs from the saved one, and the date in row 2 is still there to lose.
    EXPECT_TRUE(unsaved.any());
    sheet.setText(Field::StartDate, 2, u"");
    EXPECT_FALSE(unsaved.any()) << "differs from the file, but holds nothing";
    sheet.setText(Field::Note, 7, u"Завод");
    EXPECT_FALSE(unsaved.any()) << "the file again";
}

} // namespace
