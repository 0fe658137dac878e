/*
 * Pastes period text into the worksheet from the current row down and checks which rows get it,
 * how often a question is asked and which counts are reported. A question comes up when a target
 * row already holds something, and its answer decides between overwriting, passing over and giving
 * up. The reported counts are periods pasted, lines skipped and periods that found no row; a paste
 * with neither skipped nor left-out lines reports nothing.
 */
#include "worksheet/PeriodPaste.h"

#include "support/FakeView.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

using model::Field;
using worksheet::PeriodPaste;

namespace {

class PeriodPasteTest : public BehaviourFixture {
protected:
    std::string start(int row) const { return utf8(sheet.row(row).startDate); }
    std::string preferential(int row) const { return utf8(sheet.row(row).preferentialResult); }
    void makeCurrent(int row) { view.setFocus(Field::StartDate, row); }
    void fillRow(int row, model::TextView note = u"") {
        sheet.setText(Field::StartDate, row, u"01.01.1990");
        sheet.setText(Field::EndDate, row, u"01.01.1991");
        sheet.setText(Field::Note, row, model::Text(note));
    }

    // The nth question takes the nth answer, and at() throws when none is left, so a question a
    // test did not expect makes it fail.
    std::vector<PeriodPaste::Replace> answers;
    int questions = 0;
    std::vector<PeriodPaste::Count> told;
    PeriodPaste paste{
        sheet, behaviour,
        PeriodPaste::Window{[this] {
                                ++questions;
                                return answers.at(static_cast<std::size_t>(questions - 1));
                            },
                            [this](const PeriodPaste::Count& c) { told.push_back(c); }}};
};

TEST_F(PeriodPasteTest, FillsRowsFromTheCurrentOneAndCalculatesThem) {
    makeCurrent(2);
    // Dates may use slashes or year-first order and a coefficient may use a comma. A missing
    // coefficient becomes 1, so row 2 keeps its 5 years, while 2 years at 1.5 give 3 in row 3; the
    // calendar total is 5 + 2 = 7.
    paste.paste(u"01/09/2005\t31/08/2010\n2000-01-01\t2002-01-01\t1,5\n");
    EXPECT_EQ(start(2), "01.09.2005");
    EXPECT_EQ(utf8(sheet.row(2).coefficient), "1");
    EXPECT_EQ(preferential(2), "05-00-00");
    EXPECT_EQ(start(3), "01.01.2000");
    EXPECT_EQ(utf8(sheet.row(3).coefficient), "1.5");
    EXPECT_EQ(utf8(sheet.row(3).calendarResult), "02-00-00");
    EXPECT_EQ(preferential(3), "03-00-00");
    EXPECT_EQ(start(1), "");
    EXPECT_EQ(start(4), "");
    EXPECT_EQ(utf8(sheet.calendarTotal()).substr(0, 2), "07");
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(view.periodErrors, 0);
}

TEST_F(PeriodPasteTest, SkippedLinesAndNothingPastedAreTold) {
    // The heading counts as one skipped line, but the blank line at the end does not count.
    paste.paste(u"Начало;Конец\r\n01.01.2000;01.02.2000\r\n\r\n");
    EXPECT_EQ(start(0), "01.01.2000");
    paste.paste(u"nothing here");
    EXPECT_EQ(told, (std::vector<PeriodPaste::Count>{{1, 1, 0}, {0, 1, 0}}));
}

TEST_F(PeriodPasteTest, PeriodsBeyondTheLastRowAreLeftOutAndCounted) {
    // Rows 28 and 29 are the last two, so the third period has nowhere to go.
    makeCurrent(28);
    paste.paste(u"01.01.2000;01.02.2000\n01.03.2000;01.04.2000\n01.05.2000;01.06.2000\n");
    EXPECT_EQ(start(28), "01.01.2000");
    EXPECT_EQ(start(29), "01.03.2000");
    EXPECT_EQ(told, (std::vector<PeriodPaste::Count>{{2, 0, 1}}));
}

struct ReplaceCase {
    PeriodPaste::Replace answer;
    std::array<const char*, 4> starts; // rows 0 to 3 afterwards
    const char* note1;                 // row 1's note afterwards
};

// Lets GoogleTest name the answer in a failure instead of dumping the bytes of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << "answer " << static_cast<int>(c.answer);
}

class PeriodPasteReplaceTest : public PeriodPasteTest,
                               public ::testing::WithParamInterface<ReplaceCase> {};

// Row 1 is filled; three periods are pasted from row 0.
TEST_P(PeriodPasteReplaceTest, FilledRowsAreReplacedOnlyWhenTheClerkSays) {
    const ReplaceCase& c = GetParam();
    fillRow(1, u"old");
    answers = {c.answer};
    makeCurrent(0);
    paste.paste(u"01.01.2000;01.02.2000\n01.03.2000;01.04.2000\n01.05.2000;01.06.2000\n");
    // One question covers the whole paste. With No, row 1 is passed over and its period moves on,
    // so the three periods land in rows 0, 2 and 3. With Cancel even the empty row 0 stays empty.
    EXPECT_EQ(questions, 1);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(start(row), c.starts[static_cast<std::size_t>(row)]) << "row " << row;
    EXPECT_EQ(utf8(sheet.row(1).note), c.note1);
    EXPECT_TRUE(told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PeriodPasteReplaceTest,
    ::testing::Values(
        ReplaceCase{PeriodPaste::Replace::Yes, {"01.01.2000", "01.03.2000", "01.05.2000", ""}, ""},
        ReplaceCase{PeriodPaste::Replace::No,
                    {"01.01.2000", "01.01.1990", "01.03.2000", "01.05.2000"},
                    "old"},
        ReplaceCase{PeriodPaste::Replace::Cancel, {"", "01.01.1990", "", ""}, "old"}));

// A row with nothing but a note is not empty either.
TEST_F(PeriodPasteTest, ANoteAloneMakesARowFilled) {
    sheet.setText(Field::Note, 0, u"keep");
    answers = {PeriodPaste::Replace::No};
    paste.paste(u"01.01.2000;01.02.2000\n");
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(start(0), "");
    EXPECT_EQ(start(1), "01.01.2000");
    EXPECT_TRUE(view.markers[0]);
}

} // namespace
