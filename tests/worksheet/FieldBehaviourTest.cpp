/*
 * Simulates a clerk's keys and focus changes and checks what the field behaviour makes of them:
 * when focus moves on, when a row or the whole sheet is calculated, and where the current date
 * goes. `view.typeKeys` and `view.setFocus` drive the behaviour, results land in `sheet`, and the
 * behaviour remembers the current row and the last date field between events. Texts set directly
 * on the sheet bypass typing and focus, which lets a test tell which event caused a calculation.
 */
#include "support/FakeView.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>
#include <span>

using model::Field;

namespace {

class FieldBehaviourTest : public BehaviourFixture {};

TEST_F(FieldBehaviourTest, CompleteDatesMoveTheFocusAndCalculateTheRow) {
    view.setFocus(Field::StartDate, 3);
    view.typeKeys(u"01.01.2000");
    EXPECT_TRUE(focusIs(Field::EndDate, 3));
    // Typed without setting focus again: the keys go to the end date that the completed start date
    // moved to.
    view.typeKeys(u"01.07.2000");
    EXPECT_TRUE(focusIs(Field::StartDate, 4));
    EXPECT_EQ(utf8(sheet.row(3).coefficient), "1");
    EXPECT_EQ(utf8(sheet.row(3).calendarResult), "00-06-00");
    EXPECT_EQ(utf8(sheet.row(3).preferentialResult), "00-06-00");
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "00 лет           06 месяцев  00 дней");
    EXPECT_EQ(behaviour.currentRow(), 4);
    behaviour.currentDateCommand(); // writes the start date the focus moved to
    EXPECT_EQ(utf8(sheet.row(4).startDate), "19.12.2026");
}

TEST_F(FieldBehaviourTest, RowTwentyNineKeepsTheFocusAfterItsEndDateAndCoefficient) {
    // Rows count from 0, so 29 is the last one. Row 28 can still hand focus on, while row 29 has
    // no next row and stays put.
    view.setFocus(Field::EndDate, 28);
    view.typeKeys(u"01.01.2001");
    EXPECT_TRUE(focusIs(Field::StartDate, 29)); // the last row still gets it
    view.setFocus(Field::StartDate, 29);
    view.typeKeys(u"01.01.2000");
    EXPECT_TRUE(focusIs(Field::EndDate, 29));
    view.typeKeys(u"01.01.2001");
    EXPECT_TRUE(focusIs(Field::EndDate, 29));
    view.setFocus(Field::Coefficient, 29);
    view.typeOver(u"1.25");
    EXPECT_TRUE(focusIs(Field::Coefficient, 29));
    // One year times 1.25 is 15 months, hence one year and three months.
    EXPECT_EQ(utf8(sheet.row(29).preferentialResult), "01-03-00");
}

TEST_F(FieldBehaviourTest, TypingACoefficientRecalculatesAfterEveryKeystroke) {
    sheet.setText(Field::StartDate, 2, u"01.01.2000");
    sheet.setText(Field::EndDate, 2, u"01.01.2001");
    EXPECT_EQ(utf8(sheet.row(2).coefficient), "1"); // filled in when the end date was left
    view.setFocus(Field::Coefficient, 2);
    // Result expected after each key. "1." still counts as 1; 1.2 gives 14.4 months, that is 01-02
    // and 0.4 of a 30-day month, 12 days; 1.25 gives 15 months.
    const std::pair<const char16_t*, const char*> keys[] = {
        {u"1", "01-00-00"}, {u".", "01-00-00"}, {u"2", "01-02-12"}, {u"5", "01-03-00"}};
    // The first key replaces the coefficient filled in automatically; the later keys are added to
    // it.
    view.typeOver(keys[0].first);
    EXPECT_EQ(utf8(sheet.row(2).preferentialResult), keys[0].second);
    for (const auto& [key, preferential] : std::span(keys).subspan(1)) {
        view.typeKeys(key);
        EXPECT_EQ(utf8(sheet.row(2).preferentialResult), preferential) << utf8(key);
    }
    EXPECT_TRUE(focusIs(Field::StartDate, 3));
}

TEST_F(FieldBehaviourTest, ShortcutCharactersWriteTodayAndRecalculateEverything) {
    // A space after a digit, Latin d and D, the Cyrillic letters on the same key of a Russian
    // keyboard, and a D after a half-typed date. The last case shows that the date replaces what
    // was typed before it.
    for (const char16_t* keys : {u"1 ", u"d", u"D", u"\u0412", u"\u0432", u"12.0D"}) {
        SCOPED_TRACE(utf8(keys));
        // Cleared because the previous round left today's date here.
        sheet.setText(Field::StartDate, 3, u"");
        sheet.setText(Field::StartDate, 0, u"01.01.2000");
        sheet.setText(Field::EndDate, 0, u"01.01.2001"); // calculated only by the pass
        view.setFocus(Field::StartDate, 3);
        view.typeKeys(keys);
        EXPECT_EQ(utf8(sheet.row(3).startDate), "19.12.2026");
        EXPECT_TRUE(focusIs(Field::EndDate, 3));
        EXPECT_EQ(utf8(sheet.row(0).calendarResult), "01-00-00");
    }
}

TEST_F(FieldBehaviourTest, LatinBIsNoShortcut) {
    view.setFocus(Field::StartDate, 0);
    // Looks like the Cyrillic capital accepted above but is another character, so it stays as
    // typed.
    view.typeKeys(u"B");
    EXPECT_EQ(utf8(sheet.row(0).startDate), "B");
}

TEST_F(FieldBehaviourTest, ShortcutInAnEndDateMovesOnToTheNextRow) {
    view.setFocus(Field::StartDate, 3);
    view.typeKeys(u"01.01.2026");
    view.typeKeys(u"d");
    EXPECT_EQ(utf8(sheet.row(3).endDate), "19.12.2026");
    EXPECT_TRUE(focusIs(Field::StartDate, 4));
    // Eleven months from 01.01 reach 01.12, and 18 days more reach 19.12.
    EXPECT_EQ(utf8(sheet.row(3).calendarResult), "00-11-18");
}

TEST_F(FieldBehaviourTest, CurrentDateCommandWritesTheLastDateFieldOfTheCurrentRow) {
    // Two things are remembered separately: the kind of date field, here the end date, and the
    // current row, which the coefficient then moves to 5. The command combines them and writes the
    // end date of row 5, not of row 4.
    view.setFocus(Field::EndDate, 4);
    view.setFocus(Field::Coefficient, 5);
    behaviour.currentDateCommand();
    EXPECT_EQ(utf8(sheet.row(5).endDate), "19.12.2026");
    EXPECT_TRUE(sheet.row(4).endDate.empty());
}

TEST_F(FieldBehaviourTest, CurrentDateCommandBeforeAnyDateFieldOnlyRecalculates) {
    sheet.setText(Field::Coefficient, 0, u"2");
    // No date field has had focus yet, so there is nowhere to write the date. The total of zero
    // shows that the calculation ran all the same.
    behaviour.currentDateCommand();
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        EXPECT_TRUE(sheet.row(i).startDate.empty());
        EXPECT_TRUE(sheet.row(i).endDate.empty());
    }
    EXPECT_EQ(utf8(sheet.calendarTotal()), "00 лет           00 месяцев  00 дней");
    EXPECT_FALSE(view.focused.has_value());
}

TEST_F(FieldBehaviourTest, ResultFieldsSetTheCurrentRowButNotTheDateField) {
    view.setFocus(Field::StartDate, 1);
    // A result field changes the row but leaves the start date remembered, so the command later
    // fills the start date of row 9.
    view.setFocus(Field::CalendarResult, 8);
    EXPECT_EQ(behaviour.currentRow(), 8);
    view.setFocus(Field::PreferentialResult, 9);
    EXPECT_EQ(behaviour.currentRow(), 9);
    behaviour.currentDateCommand();
    EXPECT_EQ(utf8(sheet.row(9).startDate), "19.12.2026");
    EXPECT_TRUE(sheet.row(1).startDate.empty());
}

TEST_F(FieldBehaviourTest, LeavingAPreferentialResultRefreshesOnlyTheTotal) {
    sheet.setText(Field::PreferentialResult, 6, u"05-00-00");
    view.setFocus(Field::PreferentialResult, 6);
    // Moving to another row's result is the focus loss that sums the total. The calendar total
    // stays empty, which shows that no full calculation ran.
    view.setFocus(Field::PreferentialResult, 7);
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "05 лет           00 месяцев  00 дней");
    EXPECT_TRUE(sheet.calendarTotal().empty());
}

TEST_F(FieldBehaviourTest, ReversedPeriodTypedInShowsEveryMessage) {
    view.setFocus(Field::StartDate, 0);
    view.typeKeys(u"15.03.2000");
    view.typeKeys(u"14.03.2000");
    // The end date's focus loss calculates the row with the coefficient
    // filled in: the nested run and the outer run show two each.
    EXPECT_EQ(view.periodErrors, 4);
    // One day backwards, written as minus one year plus 11 months and 29 days of a 30-day month.
    EXPECT_EQ(utf8(sheet.row(0).calendarResult), "-1-11-29");
}

// Nine characters, ten UTF-16 units: not yet a date, so no move and no box.
TEST_F(FieldBehaviourTest, AnEndDateOfNineCharactersIsIncompleteWhateverTheirWidth) {
    view.setFocus(Field::StartDate, 0);
    view.typeKeys(u"01.01.2000");
    // The last character takes two UTF-16 units. A length counted in units would reach ten and
    // treat the text as a complete date.
    view.typeKeys(u"01.01.20\U0001F600");
    EXPECT_TRUE(focusIs(Field::EndDate, 0));
    view.setFocus(Field::Coefficient, 0);
    EXPECT_EQ(view.periodErrors, 0);
    EXPECT_TRUE(sheet.row(0).calendarResult.empty());
    EXPECT_TRUE(sheet.row(0).preferentialResult.empty());
}

TEST_F(FieldBehaviourTest, NoteMarkersFollowTheNotesOnARefreshAndAFullRecalculation) {
    // Setting a note does not move its marker by itself; a refresh or a full recalculation does. A
    // single blank counts as a note, an empty text does not.
    sheet.setText(Field::Note, 7, u"a\r\nb");
    sheet.setText(Field::Note, 3, u" ");
    behaviour.refreshNoteMarkers();
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        EXPECT_EQ(view.markers[static_cast<std::size_t>(i)], i == 7 || i == 3) << i;
    sheet.setText(Field::Note, 7, u"");
    behaviour.recalculateAll();
    EXPECT_FALSE(view.markers[7]);
    EXPECT_TRUE(view.markers[3]);
}

// The calculation writes the totals in either mode; only period entry shows
// them as a group, interval entry keeps its own total in view.
TEST_F(FieldBehaviourTest, WrittenTotalsShowTheTotalsGroupInPeriodEntryOnly) {
    view.current.inputMode = model::InputMode::Interval;
    view.setFocus(Field::PreferentialResult, 0);
    view.typeKeys(u"05-00-00");
    view.setFocus(Field::PreferentialResult, 1);
    EXPECT_EQ(utf8(sheet.preferentialTotal()), "05 лет           00 месяцев  00 дней");
    // Compared with a default value, meaning that no totals group was switched on although the
    // total was written.
    EXPECT_EQ(behaviour.totalsShown(), worksheet::TotalsShown{});

    view.current.inputMode = model::InputMode::Period;
    view.setFocus(Field::StartDate, 2);
    view.typeKeys(u"01.01.2000");
    view.typeKeys(u"01.07.2000");
    EXPECT_TRUE(view.totalsGroupVisible());
}

} // namespace
