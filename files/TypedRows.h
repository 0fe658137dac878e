#pragma once

#include "model/Worksheet.h"

#include <array>
#include <vector>

namespace files {

// The writes that put back what was typed into each row (dates, coefficient
// and note) of a file or a kept copy; the results follow from the calculation.
template <class Row>
std::vector<model::RowWrite>
typedRowWrites(const std::array<Row, model::Worksheet::rowCount>& rows) {
    std::vector<model::RowWrite> writes;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        model::PeriodRow texts;
        texts.startDate = row.startDate;
        texts.endDate = row.endDate;
        texts.coefficient = row.coefficient;
        texts.note = row.note;
        writes.push_back({i, std::move(texts)});
    }
    return writes;
}

} // namespace files
