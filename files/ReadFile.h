#pragma once

#include "FileProblem.h"

#include <QString>
#include <string>
#include <variant>

namespace files {

// The bytes of the regular file at path, or why they cannot be had. Nothing
// but a regular file is opened, the opening never waits (a pipe or a device
// without a writer would hold it), and a file over maxBytes is refused before
// anything is read.
std::variant<std::string, FileProblem> readRegularFile(const QString& path, std::size_t maxBytes);

} // namespace files
