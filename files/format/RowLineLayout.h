/*
 * Defines the punctuation of a row line and the order of its texts, which the encoder and the
 * search for unsavable characters walk through and whose markers the decoder looks for.
 */
#pragma once

#include "model/Worksheet.h"

#include <array>
#include <string_view>

namespace files {

inline constexpr std::string_view lineEnd = "\r\n";
inline constexpr char quote = '"';

inline constexpr std::string_view afterStartDate = ";";
inline constexpr std::string_view afterEndDate = ";*";
inline constexpr std::string_view afterCoefficient = ";**";
// This marker also contains the start of the two before it, so a forward search for ";*" could
// stop here.
inline constexpr std::string_view afterPreferentialResult = ";***";
inline constexpr std::string_view beforeNote = ";-*-*";

struct RowLinePart {
    model::Field field;
    std::string_view markerAfter;
};

// The preferential result is written before the calendar result.
inline constexpr std::array<RowLinePart, 6> rowLineParts{{
    {model::Field::StartDate, afterStartDate},
    {model::Field::EndDate, afterEndDate},
    {model::Field::Coefficient, afterCoefficient},
    {model::Field::PreferentialResult, afterPreferentialResult},
    {model::Field::CalendarResult, beforeNote},
    {model::Field::Note, ""},
}};

} // namespace files
