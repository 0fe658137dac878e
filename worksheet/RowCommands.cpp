#include "RowCommands.h"

#include "WindowCaption.h"

#include <vector>

namespace worksheet {

using model::Field;

namespace {

constexpr int lastRow = model::Worksheet::rowCount - 1;

} // namespace

// The first field typed into in the input mode in force. The writes of a
// command move the focus on as typing does; the clerk goes on at the row the
// command acted on.
void RowCommands::focusRowStart(int row) {
    view_.setFocus(view_.options().inputMode == model::InputMode::Interval
                       ? Field::PreferentialResult
                       : Field::StartDate,
                   row);
}

void RowCommands::insertRow() {
    const int current = behaviour_.currentRow();
    std::vector<model::RowWrite> writes;
    for (int i = lastRow; i > current; --i)
        writes.push_back({i, sheet_.row(i - 1)});
    writes.push_back({current, {}});
    behaviour_.writeRows(writes);
    behaviour_.refreshNoteMarkers();
    focusRowStart(current);
}

void RowCommands::deleteRow() {
    const int current = behaviour_.currentRow();
    std::vector<model::RowWrite> writes;
    for (int i = current; i < lastRow; ++i)
        writes.push_back({i, sheet_.row(i + 1)});
    writes.push_back({lastRow, {}});
    behaviour_.writeRows(writes);
    behaviour_.refreshNoteMarkers();
    focusRowStart(current);
}

void RowCommands::newWorksheet() {
    for (int i = 0; i <= lastRow; ++i) {
        for (Field f : {Field::StartDate, Field::EndDate, Field::Coefficient,
                        Field::PreferentialResult, Field::CalendarResult, Field::Note})
            sheet_.setText(f, i, {});
    }
    sheet_.setText(Field::EmployeeName, {});
    // Ready for the first period, or the first interval. Leaving the old field
    // calculates its emptied row.
    focusRowStart(0);
    // Only now: the recalculations of the emptied rows may have shown them.
    behaviour_.showTotals({});
    behaviour_.refreshNoteMarkers();
    view_.setCaption(windowCaption(view_.options().language));
}

} // namespace worksheet
