#pragma once

#include "FileProblem.h"

#include <QString>
#include <string_view>
#include <variant>

namespace files {

// Replaces the file at path by bytes as a whole, or leaves whatever was there
// as it was. The bytes go to a temporary file beside it, which is synced and
// renamed over the old one only when every write has succeeded; on any failure
// the temporary file is removed, and stale ones of earlier, killed saves go
// too. A replaced file keeps its permissions, its ACL, its extended attributes,
// its group and, where the process may, its owner. A link is saved through,
// unless another user may have planted it (see saveTargetOf).
FileOutcome replaceFile(const QString& path, std::string_view bytes);

// The file a save of path writes: path itself, or where its links lead. A
// link in a sticky folder that everyone may write, owned neither by the saver
// nor by the folder's owner, is not followed: ForeignLink.
std::variant<QString, FileProblem> saveTargetOf(const QString& path);

} // namespace files
