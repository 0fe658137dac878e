#pragma once

#include <QString>

namespace files {

// Gives the file at existing a second name, newName, on the same disk; false
// where the system or the file system has no hard links or refuses.
bool hardLink(const QString& existing, const QString& newName);

} // namespace files
