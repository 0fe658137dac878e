#pragma once

#include "FileProblem.h"

#include <QString>
#include <string_view>

namespace files {

// Replaces the file at path by bytes as a whole, or leaves whatever was there
// as it was. The bytes go to a temporary file beside it, which is synced and
// renamed over the old one only when every write has succeeded; on any failure
// the temporary file is removed. A replaced file keeps its permissions, its
// group and, where the process may, its owner; a link is saved through.
FileOutcome replaceFile(const QString& path, std::string_view bytes);

} // namespace files
