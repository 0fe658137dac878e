#pragma once

#include <QString>
#include <shlobj.h>

namespace files {

// A folder the shell keeps for the user, such as FOLDERID_RoamingAppData, with
// forward slashes; empty when the shell has none.
QString knownFolder(REFKNOWNFOLDERID id);

} // namespace files
