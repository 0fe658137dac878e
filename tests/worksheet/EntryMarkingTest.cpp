/*
 * Checks that implausible entries are marked with a reason and that the marks follow typing, the
 * current date and row commands. Keys enter through the view or texts go straight into the sheet;
 * the marks are read back from the view together with the first marked row, which is empty when
 * none is left. Marks are advice: focus and calculation carry on regardless.
 */
#include "support/FakeView.h"
#include "support/Utf8.h"
#include "worksheet/RowCommands.h"

#include <gtest/gtest.h>

using calc::EntryMarkReason;
using model::Field;

namespace {

class EntryMarkingTest : public BehaviourFixture {
protected:
    EntryMarkReason startMark(int row) const {
        return view.entryMarks[static_cast<std::size_t>(row)].startDate.reason;
    }
    void typeInto(Field field, int row, model::TextView keys) {
        view.setFocus(field, row);
        view.typeOver(keys);
    }

    worksheet::RowCommands commands{sheet, behaviour, view};
};

// The clerk's keys: a mark only once the date is whole, gone once it is mended.
TEST_F(EntryMarkingTest, AMarkComesWithTheWholeDateAndGoesWhenItIsMended) {
    view.setFocus(Field::StartDate, 4);
    // Nine of ten characters. The last key completes 31.04.2003, and April has 30 days.
    view.typeKeys(u"31.04.200");
    EXPECT_EQ(view.entryMarksShown, 0) << "an incomplete date is not judged";
    view.typeKeys(u"3");
    EXPECT_EQ(startMark(4), EntryMarkReason::NoSuchDate);
    EXPECT_EQ(view.firstMarkedRow, 4);
    EXPECT_TRUE(focusIs(Field::EndDate, 4)) << "the mark stops nothing";

    typeInto(Field::Coefficient, 1, u"-1");
    EXPECT_EQ(view.entryMarks[1].coefficient.reason, EntryMarkReason::NegativeCoefficient);
    // Row 4 is still marked, but the row higher up now comes first.
    EXPECT_EQ(view.firstMarkedRow, 1);

    // Mending: the date's mark goes at the first key that breaks it, the
    // coefficient's when it reads as a plausible value.
    typeInto(Field::StartDate, 4, u"30.04.2003");
    EXPECT_EQ(startMark(4), EntryMarkReason::None);
    EXPECT_EQ(view.firstMarkedRow, 1);
    typeInto(Field::Coefficient, 1, u"1.5");
    EXPECT_FALSE(view.entryMarks[1].any());
    EXPECT_EQ(view.firstMarkedRow, std::nullopt);
}

TEST_F(EntryMarkingTest, AnEndDateAfterTodayIsMarkedAgainstTheViewsClock) {
    // The limit is inclusive: the day after today is marked, and the same date is accepted once
    // the clock reaches it.
    view.todayText = u"19.12.2026";
    typeInto(Field::EndDate, 0, u"20.12.2026");
    EXPECT_EQ(view.entryMarks[0].endDate.reason, EntryMarkReason::EndAfterToday);
    view.todayText = u"20.12.2026";
    typeInto(Field::EndDate, 0, u"20.12.2026");
    EXPECT_FALSE(view.entryMarks[0].any());
}

// Marks follow the texts wherever a command moves them, results unchanged.
TEST_F(EntryMarkingTest, RowCommandsCarryTheMarksWithTheirTexts) {
    sheet.setText(Field::StartDate, 2, u"01.01.1899");
    sheet.setText(Field::EndDate, 2, u"01.01.1901");
    sheet.setText(Field::Coefficient, 2, u"1,5");
    // Two years from 1899 to 1901, calculated despite the marks. The coefficient with a comma is
    // not applied, as 1.5 would give 03-00-00.
    EXPECT_EQ(utf8(sheet.row(2).preferentialResult), "02-00-00");
    ASSERT_EQ(startMark(2), EntryMarkReason::YearOutOfRange);

    // Sets the current row for the command. Inserting at row 1 pushes the marked texts from row 2
    // to row 3, and deleting row 1 below brings them back.
    behaviour.focusGained(Field::Coefficient, 1);
    commands.insertRow();
    EXPECT_FALSE(view.entryMarks[2].any());
    EXPECT_EQ(startMark(3), EntryMarkReason::YearOutOfRange);
    EXPECT_EQ(view.entryMarks[3].coefficient.reason, EntryMarkReason::CommaInCoefficient);
    EXPECT_EQ(view.firstMarkedRow, 3);
    EXPECT_EQ(utf8(sheet.row(3).preferentialResult), "02-00-00");

    behaviour.focusGained(Field::Coefficient, 1);
    commands.deleteRow();
    EXPECT_EQ(startMark(2), EntryMarkReason::YearOutOfRange);
    EXPECT_FALSE(view.entryMarks[3].any());
    EXPECT_EQ(view.firstMarkedRow, 2);

    commands.newWorksheet();
    EXPECT_FALSE(view.entryMarks[2].any());
    EXPECT_EQ(view.firstMarkedRow, std::nullopt);
}

} // namespace
