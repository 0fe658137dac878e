#pragma once

#include "model/Number.h"
#include "model/Worksheet.h"

#include <array>
#include <optional>

namespace calc {

// For each row, the first other row (lowest index) whose period shares a
// counted day with its own; nothing when it shares none.
using Overlaps = std::array<std::optional<int>, model::Worksheet::rowCount>;

bool anyOverlap(const Overlaps& overlaps);

// The overlaps of a worksheet, for a calculation that looks for them after
// every keystroke. A row's counted days are worked out again only when its
// dates or dayout changed, and the search runs only then: once per change,
// not once per calculation.
class OverlapCheck {
public:
    // A period counts the days from its start up to its end, the end day
    // itself only with dayout. Rows with incomplete dates, an empty length or
    // a reversed period (the ones the period check reports) never overlap.
    Overlaps run(const model::Worksheet& sheet, bool dayout);

    // The counted days of one row as a half-open range of day numbers.
    struct CountedDays {
        model::Number first;
        model::Number pastLast;
    };

private:
    struct KeptRow {
        model::Text startDate;
        model::Text endDate;
        std::optional<CountedDays> days;
    };
    void search();

    std::array<KeptRow, model::Worksheet::rowCount> rows_;
    std::optional<bool> dayout_;
    Overlaps found_;
};

} // namespace calc
