#pragma once

#include "View.h"
#include "calc/EntryMarks.h"
#include "model/Worksheet.h"

#include <array>
#include <optional>

namespace worksheet {

// Keeps the marks of the typed dates and coefficients in step with their
// texts. Each change of a row's date or coefficient decides that row's marks
// again, whoever wrote the text: typing, a row command, an open or an undo
// (which brings its marks back with its texts). Only the changed row is
// decided, and only a change of marks reaches the view.
class EntryMarking {
public:
    EntryMarking(model::Worksheet& sheet, View& view);

    const calc::RowEntryMarks& marks(int row) const {
        return marks_.at(static_cast<std::size_t>(row));
    }
    std::optional<int> firstMarkedRow() const;

private:
    void textChanged(model::Field field, int row);

    model::Worksheet& sheet_;
    View& view_;
    std::array<calc::RowEntryMarks, model::Worksheet::rowCount> marks_;
};

} // namespace worksheet
