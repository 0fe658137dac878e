#pragma once

#include "model/Worksheet.h"

#include <array>
#include <optional>

namespace calc {

// For each row, the first other row (lowest index) whose period shares a
// counted day with its own; nothing when it shares none.
using Overlaps = std::array<std::optional<int>, model::Worksheet::rowCount>;

// A period counts the days from its start up to its end, the end day itself
// only with dayout. Rows with incomplete dates, an empty length or a reversed
// period (the ones the period check reports) never overlap.
Overlaps findOverlaps(const model::Worksheet& sheet, bool dayout);

bool anyOverlap(const Overlaps& overlaps);

} // namespace calc
