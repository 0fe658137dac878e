#pragma once

#include "Presentation.h"
#include "calc/CalculationHost.h"
#include "calc/EntryMarks.h"
#include "model/Text.h"
#include "model/Worksheet.h"

#include <optional>

namespace worksheet {

// What the field behaviour asks of the screen, in its own terms. The window
// implements it; tests use a fake that records the calls.
class View {
public:
    virtual ~View() = default;

    // The options as the menu check marks show them now.
    virtual model::Options options() const = 0;
    // Moves the focus to a row field. Like the toolkit, the implementation
    // reports the loss of the old field and the gain of the new one before it
    // returns.
    virtual void setFocus(model::Field field, int row) = 0;
    virtual void showPeriodError(int row) = 0;
    virtual void setNoteMarker(int row, bool hasNote) = 0;
    // The overlapping rows to mark; none outside period entry.
    virtual void showOverlaps(const calc::Overlaps& overlaps) = 0;
    // Says that the results do not follow the options in force, or no longer.
    virtual void showStaleResults(bool stale) = 0;
    // The marks of a row's dates and coefficient, each time they change.
    virtual void showEntryMarks(int row, const calc::RowEntryMarks& marks) = 0;
    // The first row with a mark, for the panel line; nothing once none is left.
    virtual void showFirstMarkedRow(std::optional<int> row) = 0;
    // Today's date as a date text (dd.mm.yyyy).
    virtual model::Text today() const = 0;

    // The totals beside the rows: their heading, both totals and their names.
    virtual void showTotals(const TotalsShown& shown) = 0;
    // Period entry shows each row's dates, coefficient, calendar result and
    // note marker and the column headings, and the preferential results are
    // calculated. Interval entry hides all that and lets the preferential
    // results be typed into. The totals follow through showTotals.
    virtual void setPeriodEntryShown(bool shown) = 0;
    // Calculate, save and open, which only period entry offers.
    virtual void setFileCommandsEnabled(bool enabled) = 0;
    // The check marks of the two input modes.
    virtual void markInputMode(model::InputMode mode) = 0;
    virtual void setCaption(const model::Text& caption) = 0;
    // The caption as the window shows it.
    virtual model::Text caption() const = 0;
};

} // namespace worksheet
