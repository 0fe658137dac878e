#pragma once

#include "files/format/WorksheetFileFormat.h"

#include <QString>
#include <optional>

namespace files {

// Replaces the file at path as a whole, or leaves whatever was there untouched:
// the new content goes to a temporary file that is renamed over the old one
// only once it is complete. false when the worksheet holds a character the file
// cannot hold (nothing is written then) or when creating or writing fails.
[[nodiscard]] bool writeWorksheetFile(const QString& path, const model::Worksheet& sheet);

// nullopt when the file cannot be opened or read; any content it has loads.
std::optional<WorksheetFileContent> readWorksheetFile(const QString& path);

} // namespace files
