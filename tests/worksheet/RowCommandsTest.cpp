/*
 * Inserts, deletes and clears worksheet rows through the commands and checks that texts, notes,
 * markers, results and totals move together. The commands act on the row that last had the focus,
 * so a test first makes a row current and then calls the command. Filling goes through the
 * worksheet's setText, which also sets off the calculation, so the results are there before a
 * command runs. Several tests count period messages, because moving valid rows must not raise any.
 */
#include "worksheet/RowCommands.h"

#include "support/FakeView.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

using model::Field;

namespace {

class RowCommandsTest : public BehaviourFixture {
protected:
    // Row i runs from 01.01.(2000+i) to 01.01.(2001+i) with coefficient "2" and note "n<i>".
    void fill(int rows) {
        // Each row spans one year at coefficient 2, so it adds 1 calendar year and 2 preferential
        // years to the totals.
        for (int i = 0; i < rows; ++i) {
            const std::string year = std::to_string(2000 + i), next = std::to_string(2001 + i);
            sheet.setText(Field::StartDate, i, model::Text(u"01.01.") + ascii(year));
            sheet.setText(Field::EndDate, i, model::Text(u"01.01.") + ascii(next));
            sheet.setText(Field::Coefficient, i, u"2");
            sheet.setText(Field::Note, i, u"n" + ascii(std::to_string(i)));
        }
    }
    // Widens char by char, which is right for ASCII text only; Cyrillic in UTF-8 would come out as
    // separate bytes.
    static model::Text ascii(const std::string& s) { return model::Text(s.begin(), s.end()); }
    // Takes what follows "01.01.", so the row must hold a date: substr throws on an empty one.
    std::string startYear(int row) const { return utf8(sheet.row(row).startDate).substr(6); }
    void makeCurrent(int row) { behaviour.focusGained(Field::Coefficient, row); }

    worksheet::RowCommands commands{sheet, behaviour, view};
};

TEST_F(RowCommandsTest, InsertMovesTextsAndNotesDownAndRecalculates) {
    fill(5);
    const model::Text totalBefore = sheet.preferentialTotal();
    makeCurrent(2);
    commands.insertRow();
    EXPECT_TRUE(sheet.row(2).startDate.empty());
    EXPECT_TRUE(sheet.row(2).coefficient.empty());
    EXPECT_TRUE(sheet.row(2).note.empty());
    EXPECT_TRUE(sheet.row(2).preferentialResult.empty());
    for (int row = 3; row <= 5; ++row) {
        // The row that began in 2002 moved from 2 to 3, and 1999 + 3 = 2002; its note is still n2.
        EXPECT_EQ(startYear(row), std::to_string(1999 + row));
        EXPECT_EQ(utf8(sheet.row(row).note), "n" + std::to_string(row - 1));
        EXPECT_EQ(utf8(sheet.row(row).preferentialResult), "02-00-00");
        EXPECT_TRUE(view.markers[static_cast<std::size_t>(row)]);
    }
    EXPECT_FALSE(view.markers[2]);
    // The last filled row moved into the empty row 5, so nothing was lost and the total stays.
    EXPECT_EQ(sheet.preferentialTotal(), totalBefore);
}

TEST_F(RowCommandsTest, InsertAtRowZeroWithAllRowsFilledLosesTheLastRow) {
    fill(30);
    makeCurrent(0);
    commands.insertRow();
    EXPECT_TRUE(sheet.row(0).startDate.empty());
    // The year 2029 falls off the end, and row 29 now holds what row 28 held, 2028 with note n28.
    for (int row = 1; row < 30; ++row)
        EXPECT_EQ(startYear(row), std::to_string(1999 + row));
    EXPECT_EQ(utf8(sheet.row(29).note), "n28");
}

TEST_F(RowCommandsTest, DeleteMovesRowsUpAndTheTotalsDrop) {
    fill(5);
    makeCurrent(2);
    commands.deleteRow();
    EXPECT_EQ(startYear(2), "2003");
    EXPECT_EQ(startYear(3), "2004");
    EXPECT_EQ(utf8(sheet.row(3).note), "n4");
    EXPECT_TRUE(sheet.row(4).startDate.empty());
    EXPECT_TRUE(sheet.row(4).preferentialResult.empty());
    EXPECT_FALSE(view.markers[4]);
    // Four rows remain of five, giving 4 calendar years and 4 x 2 = 8 preferential years.
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "08 лет           00 месяцев  00 дней");
    EXPECT_EQ(utf8(sheet.calendarTotal()), "04 лет           00 месяцев  00 дней");
}

TEST_F(RowCommandsTest, InsertOrDeleteAtRowTwentyNineOnlyEmptiesIt) {
    for (auto command : {&worksheet::RowCommands::insertRow, &worksheet::RowCommands::deleteRow}) {
        // Filled anew for each command, since the one before has emptied row 29.
        fill(30);
        makeCurrent(29);
        (commands.*command)();
        EXPECT_TRUE(sheet.row(29).startDate.empty());
        EXPECT_TRUE(sheet.row(29).note.empty());
        EXPECT_EQ(startYear(28), "2028");
    }
}

TEST_F(RowCommandsTest, BeforeAnyFocusTheCommandsActOnRowZero) {
    sheet.setText(Field::Note, 0, u"first");
    sheet.setText(Field::Note, 1, u"second");
    commands.deleteRow();
    EXPECT_EQ(utf8(sheet.row(0).note), "second");
}

// Rows that move must not be calculated half-moved: a new start date beside
// the old end date looks like a reversed period. Delete pulls later periods
// up over earlier ones, Insert pushes earlier ones down over later ones.
TEST_F(RowCommandsTest, MovedValidRowsShowNoPeriodError) {
    const std::pair<const char16_t*, const char16_t*> periods[] = {{u"01.01.2000", u"01.07.2000"},
                                                                   {u"15.03.2001", u"10.11.2003"},
                                                                   {u"01.09.2004", u"31.12.2006"},
                                                                   {u"10.01.2007", u"05.05.2007"},
                                                                   {u"01.02.2008", u"28.02.2010"}};
    // One command with the order of the periods that makes its move risky, and the distance its
    // rows travel.
    struct Case {
        void (worksheet::RowCommands::*command)();
        bool latestFirst;
        int shift; // where the results of row i end up
    };
    for (const Case& c : {Case{&worksheet::RowCommands::deleteRow, false, -1},
                          Case{&worksheet::RowCommands::insertRow, true, +1}}) {
        SCOPED_TRACE(c.latestFirst ? "insert" : "delete");
        commands.newWorksheet();
        for (int i = 0; i < 5; ++i) {
            // For delete the periods rise: row 3 starts on 10.01.2007 and moves onto row 2, whose
            // old end is 31.12.2006. For insert they fall: row 2 starts on 01.09.2004 and moves
            // onto row 3, whose old end is 10.11.2003. Either pair would look reversed if it were
            // calculated halfway.
            const auto& [start, end] = periods[c.latestFirst ? 4 - i : i];
            view.setFocus(Field::StartDate, i);
            // A complete start date passes the focus on to the end date, so the second call needs
            // no setFocus.
            view.typeKeys(start);
            view.typeKeys(end);
        }
        // Copies of the rows, because the command overwrites the originals.
        std::vector<model::PeriodRow> before;
        for (int i = 0; i < 6; ++i)
            before.push_back(sheet.row(i));
        const model::Text calendarTotal = sheet.calendarTotal();
        view.setFocus(Field::StartDate, 2);
        // Reset after the typing, so that only messages from the command itself are counted.
        view.periodErrors = 0;
        (commands.*c.command)();
        EXPECT_EQ(view.periodErrors, 0);
        // Rows 3 and 4 move under both commands: to 2 and 3 by delete, to 4 and 5 by insert.
        for (int i = 3; i < 5; ++i) {
            const model::PeriodRow& moved = sheet.row(i + c.shift);
            EXPECT_EQ(moved.calendarResult, before[static_cast<std::size_t>(i)].calendarResult);
            EXPECT_EQ(moved.preferentialResult,
                      before[static_cast<std::size_t>(i)].preferentialResult);
        }
        // Insert only shifts the periods, but delete removes the one in row 2, so only insert
        // keeps the total.
        if (c.shift > 0) {
            EXPECT_EQ(sheet.calendarTotal(), calendarTotal);
        }
    }
}

// A row that really is reversed still shows what one calculation shows:
// once from the calendar step and once from the integer method.
TEST_F(RowCommandsTest, AMovedReversedRowShowsItsMessagesOnce) {
    fill(5);
    // Row 3 still ends on 01.01.2004, six years before this start, which gives the -6-00-00
    // checked after the move to row 2.
    sheet.setText(Field::StartDate, 3, u"01.01.2010");
    view.setFocus(Field::StartDate, 1);
    // Cleared after the reversed date was set, so that only the move is counted.
    view.periodErrors = 0;
    commands.deleteRow();
    EXPECT_EQ(view.periodErrors, 2);
    EXPECT_EQ(utf8(sheet.row(2).calendarResult), "-6-00-00");
}

TEST_F(RowCommandsTest, NewWorksheetEmptiesEverythingAndHidesTheTotals) {
    fill(4);
    sheet.setText(Field::EmployeeName, u"Иванов Иван");
    view.current.language = model::UiLanguage::Ukrainian;
    commands.newWorksheet();
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const model::PeriodRow& r = sheet.row(i);
        EXPECT_TRUE(r.startDate.empty() && r.endDate.empty() && r.coefficient.empty() &&
                    r.calendarResult.empty() && r.preferentialResult.empty() && r.note.empty())
            << i;
        EXPECT_FALSE(view.markers[static_cast<std::size_t>(i)]);
    }
    EXPECT_TRUE(sheet.employeeName().empty());
    EXPECT_FALSE(view.totalsGroupVisible());
    EXPECT_EQ(utf8(view.captionText), "Тарвелин");
    EXPECT_TRUE(focusIs(Field::StartDate, 0));
}

TEST_F(RowCommandsTest, NewWorksheetInIntervalEntryPutsTheFocusOnTheFirstInterval) {
    fill(2);
    view.setFocus(Field::Coefficient, 1);
    // In interval entry the clerk types into the preferential result and not into dates, so the
    // first field to fill is that one in row 0.
    view.current.inputMode = model::InputMode::Interval;
    commands.newWorksheet();
    EXPECT_TRUE(focusIs(Field::PreferentialResult, 0));
    EXPECT_FALSE(view.totalsGroupVisible());
}

} // namespace
