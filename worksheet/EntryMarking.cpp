/*
 * Decides a row's marks again when one of its dates or its coefficient changes, and passes the
 * view only what differs: that row's marks, and the first marked row when it moves.
 */
#include "EntryMarking.h"

#include "model/DateText.h"

namespace worksheet {

using model::Field;

EntryMarking::EntryMarking(model::Worksheet& sheet, View& view) : sheet_(sheet), view_(view) {
    sheet_.addObserver([this](Field field, int row) { textChanged(field, row); });
}

std::optional<int> EntryMarking::firstMarkedRow() const {
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (marks_[i].any())
            return static_cast<int>(i);
    return std::nullopt;
}

void EntryMarking::textChanged(Field field, int row) {
    if (field != Field::StartDate && field != Field::EndDate && field != Field::Coefficient)
        return;
    calc::RowEntryMarks decided =
        calc::entryMarks(sheet_.row(row), model::dateFields(view_.today()));
    calc::RowEntryMarks& kept = marks_.at(static_cast<std::size_t>(row));
    if (decided == kept)
        return;
    // Taken before the new marks are stored. If row 5 was the first marked and row 2 gains a mark,
    // the view hears of row 2; a new mark in row 7 leaves it untold.
    const std::optional<int> firstBefore = firstMarkedRow();
    kept = std::move(decided);
    view_.showEntryMarks(row, kept);
    if (const std::optional<int> first = firstMarkedRow(); first != firstBefore)
        view_.showFirstMarkedRow(first);
}

} // namespace worksheet
