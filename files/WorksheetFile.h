#pragma once

#include "FileProblem.h"
#include "files/format/WorksheetFileFormat.h"

#include <QString>
#include <variant>

namespace files {

// Replaces the file at path as a whole, or leaves whatever was there untouched
// (see replaceFile). Refused when the worksheet holds a character the file
// cannot hold; nothing is written then.
FileOutcome writeWorksheetFile(const QString& path, const model::Worksheet& sheet);

// The content of the file, or why it cannot be opened or read; any content it
// has loads.
std::variant<WorksheetFileContent, FileProblem> readWorksheetFile(const QString& path);

} // namespace files
