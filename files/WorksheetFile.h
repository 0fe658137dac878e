#pragma once

#include "FileProblem.h"
#include "files/format/WorksheetFileFormat.h"

#include <QString>
#include <variant>

namespace files {

// No worksheet file is larger. A row line's dates, coefficient and preferential
// result take at most 22 characters with 17 of quotes and markers; the calendar
// result, the name and the notes have no limit in the window, but no clerk
// writes 256 KiB into one of them. The save refuses anything larger, so every
// saved worksheet opens again.
inline constexpr std::size_t maxWorksheetLineBytes = 256 * 1024;
inline constexpr std::size_t maxWorksheetFileBytes = 31 * maxWorksheetLineBytes;

// Replaces the file at path as a whole, or leaves whatever was there untouched
// (see replaceFile). Refused when the worksheet holds a character the file
// cannot hold; nothing is written then.
FileOutcome writeWorksheetFile(const QString& path, const model::Worksheet& sheet);

// The content of the file, or why it cannot be opened or read; any content it
// has loads.
std::variant<WorksheetFileContent, FileProblem> readWorksheetFile(const QString& path);

} // namespace files
