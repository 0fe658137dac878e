#pragma once

#include <QString>
#include <string>

namespace files {

// The path as the wide-character Windows calls take it: absolute, with
// backslashes and the \\?\ prefix, so that neither MAX_PATH nor a reserved
// name such as CON or NUL can turn it into something else. Device paths
// (\\.\) stay as they are.
std::wstring windowsPath(const QString& path);

} // namespace files
