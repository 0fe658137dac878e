#pragma once

#include "model/Text.h"
#include "model/Worksheet.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// What a worksheet file gives back for one row. The results are not read:
// opening a file recalculates every row.
struct WorksheetFileRow {
    model::Text startDate;
    model::Text endDate;
    model::Text coefficient;
    model::Text note;

    bool operator==(const WorksheetFileRow&) const = default;
};

struct WorksheetFileContent {
    model::Text employeeName;
    std::array<WorksheetFileRow, model::Worksheet::rowCount> rows;

    bool operator==(const WorksheetFileContent&) const = default;
};

// The bytes of the file: the name line and 30 row lines, each in double quotes
// and ended by CR LF. nullopt when a text holds a character the file cannot
// hold (see findUnsavableCharacters); nothing is ever replaced by a substitute.
std::optional<std::string> encodeWorksheetFile(const model::Worksheet& sheet);

// What a row line (its quotes included, without CR LF) reads as.
WorksheetFileRow readRowLine(std::string_view line);

// Takes any bytes apart by the row line rules and never fails.
WorksheetFileContent decodeWorksheetFile(std::string_view bytes);

} // namespace files
