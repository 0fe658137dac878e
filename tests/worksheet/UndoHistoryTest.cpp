/*
 * Records edits and commands as steps and checks that undo and redo bring back what the clerk saw.
 * A field edit becomes a step when the field is left, and a command becomes one when it runs
 * inside record() and changes something. The listener set with setStepEnded is told at each step
 * end and also after an undo. The random test uses it to collect a snapshot per step, then walks
 * back and forth through the history and compares.
 */
#include "worksheet/UndoHistory.h"

#include "support/FakeView.h"
#include "support/Utf8.h"
#include "worksheet/InputModes.h"
#include "worksheet/RowCommands.h"
#include "worksheet/UnsavedChanges.h"

#include <gtest/gtest.h>
#include <random>

using model::Field;

namespace {

// Everything of the worksheet the clerk can see on the fake screen.
struct Seen {
    std::vector<model::Text> texts;
    std::vector<bool> markers;
    calc::Overlaps overlaps;
    std::optional<worksheet::TotalsShown> totals;
    model::InputMode mode;
    model::Text caption;
    bool stale;
    bool modified;

    // Compares every member, so one added to the struct takes part in the undo checks without
    // further work.
    friend bool operator==(const Seen&, const Seen&) = default;
};

// Used by GoogleTest for failures. Only texts, mode and the modified flag are printed, so two
// equal printouts mean that the difference lies in markers, overlaps, totals, caption or the stale
// flag.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    for (const model::Text& t : s.texts)
        out << utf8(t) << '|';
    return out << " mode " << int(s.mode) << " modified " << s.modified;
}

class UndoHistoryTest : public BehaviourFixture {
protected:
    Seen seen() const {
        Seen s;
        for (int row = 0; row < model::Worksheet::rowCount; ++row)
            for (Field f : {Field::StartDate, Field::EndDate, Field::Coefficient,
                            Field::CalendarResult, Field::PreferentialResult, Field::Note})
                s.texts.push_back(sheet.text(f, row));
        for (Field f : {Field::EmployeeName, Field::CalendarTotal, Field::PreferentialTotal})
            s.texts.push_back(sheet.text(f));
        s.markers = view.markers;
        s.overlaps = view.overlaps;
        s.totals = view.totals();
        s.mode = view.current.inputMode;
        s.caption = view.captionText;
        s.stale = view.staleShown;
        s.modified = unsaved.any();
        return s;
    }

    // Clicks into a field, types over what it holds (or deletes it) and
    // clicks out of the worksheet.
    void edit(Field field, int row, model::TextView keys) {
        view.setFocus(field, row);
        // Typing no keys would leave the old text in place, so deleting sets the empty text
        // directly.
        if (keys.empty())
            sheet.setText(field, row, {});
        else
            view.typeOver(keys);
        // Leaving the field closes the step; without it the edit would still be open when the test
        // goes on.
        view.leaveField();
    }

    worksheet::RowCommands commands{sheet, behaviour, view};
    worksheet::InputModes modes{sheet, behaviour, view};
    worksheet::UnsavedChanges unsaved{sheet, [](bool) {}};
    worksheet::UndoHistory history{sheet, behaviour, modes, view};
};

TEST_F(UndoHistoryTest, OneStepIsOneFieldsEditWithWhatItCaused) {
    view.setFocus(Field::StartDate, 0);
    // The first ten characters complete the start date and the focus moves on, so this one call
    // makes two steps. The second holds the end date together with the coefficient and the result
    // it caused, and one undo takes all three away.
    view.typeKeys(u"01.09.200531.08.2010");
    view.leaveField();
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "05-00-00");
    history.undo();
    EXPECT_EQ(utf8(sheet.row(0).startDate), "01.09.2005");
    EXPECT_TRUE(sheet.row(0).endDate.empty());
    EXPECT_TRUE(sheet.row(0).coefficient.empty());
    EXPECT_TRUE(sheet.row(0).calendarResult.empty());
    history.undo();
    EXPECT_TRUE(sheet.row(0).startDate.empty());
    EXPECT_FALSE(history.canUndo());
    history.redo();
    history.redo();
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "05-00-00");
    EXPECT_EQ(view.totals(), worksheet::TotalsShown::all());
}

TEST_F(UndoHistoryTest, EveryStepEndTellsItsListener) {
    int ended = 0;
    history.setStepEnded([&] { ++ended; });
    edit(Field::EmployeeName, 0, u"Petrov");
    EXPECT_EQ(ended, 1);
    // The listener stays silent here, so a count of step ends equals the count of real changes.
    history.record([] {});
    EXPECT_EQ(ended, 1) << "a command that changed nothing is no step";
    history.record([&] { commands.insertRow(); });
    EXPECT_EQ(ended, 2);
    history.undo();
    EXPECT_EQ(ended, 3);
}

TEST_F(UndoHistoryTest, KeepsOnlyChangedTextsAndDropsTheOldestPastItsBounds) {
    // At most 5 steps, with a byte limit too high to matter. Eight edits leave the steps for rows
    // 3 to 7, so undoing everything empties row 3 but cannot reach row 2.
    worksheet::UndoHistory bounded{sheet, behaviour, modes, view, {5, 1 << 20}};
    for (int row = 0; row < 8; ++row)
        edit(Field::Coefficient, row, u"2");
    EXPECT_EQ(bounded.stepCount(), 5u);
    while (bounded.canUndo())
        bounded.undo();
    EXPECT_EQ(utf8(sheet.row(2).coefficient), "2") << "the oldest steps are gone";
    EXPECT_TRUE(sheet.row(3).coefficient.empty());

    // Here the byte limit decides: a note of 50 UTF-16 units takes 100 bytes, so thirty of them
    // cannot fit in 600.
    worksheet::UndoHistory small{sheet, behaviour, modes, view, {1000, 600}};
    for (int row = 0; row < 30; ++row)
        edit(Field::Note, row, model::Text(50, u'x'));
    EXPECT_LE(small.bytes(), 600u);
    EXPECT_GE(small.stepCount(), 1u);
}

// Random sequences of field edits and commands: undoing k steps shows the
// worksheet as it was after the first n - k, and redoing all of them the end.
TEST_F(UndoHistoryTest, UndoingKStepsShowsTheWorksheetAfterTheFirstNMinusK) {
    // Unfinished and empty entries are mixed in, and the dates are out of order, so that reversed
    // periods and rows without a result also pass through the history.
    const model::TextView dates[] = {u"01.01.2000", u"15.06.2001", u"31.12.1999", u"01.0",
                                     u"",           u"01.07.2000", u"1 ",         u"10.10.2010"};
    const model::TextView coefficients[] = {u"", u"1.5", u"2", u"0.5", u"1.25"};
    const model::TextView intervals[] = {u"05-00-00", u"03-06-20", u"", u"01-11-15"};
    // The fixed seed repeats the same random numbers on each run, so the traced sequence number
    // finds a failure again.
    std::mt19937 random(20);
    for (int sequence = 0; sequence < 200; ++sequence) {
        SCOPED_TRACE(sequence);
        const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
        // Only six rows, so that edits and commands often meet in the same ones.
        const auto anyRow = [&] { return static_cast<int>(random() % 6); };
        // Each sequence starts in period entry, whatever mode the last one ended in.
        if (view.current.inputMode == model::InputMode::Interval)
            modes.SelPeriod_Click();
        commands.newWorksheet();
        // Closes an open edit before the history is cleared, so that it cannot turn up later as a
        // step of this sequence.
        view.leaveField();
        unsaved.markSaved();
        history.forget();

        // Entry 0 is the cleared worksheet and entry i the state after i steps. An operation that
        // changes nothing adds no entry, so there may be fewer steps than operations.
        std::vector<Seen> after{seen()};
        bool recording = true;
        history.setStepEnded([&] {
            // Switched off before the undo loop, because undo calls this listener too and would
            // lengthen the list being compared.
            if (recording)
                after.push_back(seen());
        });
        const int operations = 20 + static_cast<int>(random() % 41);
        for (int op = 0; op < operations; ++op) {
            const bool interval = view.current.inputMode == model::InputMode::Interval;
            // Six of ten draws are single cases and the other four are edits in the field that the
            // current mode lets the clerk type into.
            switch (random() % 10) {
            case 0:
                history.record([&] {
                    view.setFocus(Field::StartDate, anyRow());
                    commands.insertRow();
                });
                break;
            case 1:
                history.record([&] {
                    view.setFocus(Field::EndDate, anyRow());
                    commands.deleteRow();
                });
                break;
            case 2:
                if (random() % 4 == 0)
                    history.record([&] { commands.newWorksheet(); });
                else
                    history.record([&] { behaviour.currentDateCommand(); });
                break;
            case 3:
                history.record([&] {
                    if (interval)
                        modes.SelPeriod_Click();
                    else
                        modes.SelInterval_Click();
                });
                break;
            case 4:
                history.record([&] {
                    const int row = anyRow();
                    sheet.setText(Field::Note, row, random() % 2 ? u"Завод" : u"");
                    // The note was set past the view, so its marker has to be refreshed within the
                    // same step.
                    behaviour.refreshNoteMarkers();
                });
                break;
            case 5:
                edit(Field::EmployeeName, 0, random() % 2 ? u"Петров" : u"Ivanov");
                break;
            default:
                if (interval)
                    edit(Field::PreferentialResult, anyRow(), pick(intervals));
                else if (random() % 4 == 0)
                    edit(Field::Coefficient, anyRow(), pick(coefficients));
                else
                    edit(random() % 2 ? Field::StartDate : Field::EndDate, anyRow(), pick(dates));
                break;
            }
        }
        // The last edit may still be open; Undo ends it first.
        view.leaveField();
        recording = false;
        const Seen last = seen();
        // Fails if something changed what is shown without ending a step.
        ASSERT_EQ(last, after.back());
        const std::size_t steps = after.size() - 1;
        view.periodErrors = 0;
        for (std::size_t k = 1; k <= steps; ++k) {
            ASSERT_TRUE(history.canUndo());
            history.undo();
            // With 10 steps and k = 3 the worksheet must equal entry 7.
            ASSERT_EQ(seen(), after[steps - k]) << "undone " << k << " of " << steps;
        }
        EXPECT_FALSE(history.canUndo());
        while (history.canRedo())
            history.redo();
        ASSERT_EQ(seen(), last);
        EXPECT_EQ(view.periodErrors, 0) << "putting back shows no period box";
        // The listener refers to locals of this pass, so it must go before they do; the next pass
        // clears the worksheet before setting its own.
        history.setStepEnded({});
    }
}

} // namespace
