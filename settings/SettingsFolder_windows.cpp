#include "SettingsFolder.h"
#include "files/KnownFolder.h"

namespace settings {

// %APPDATA%, the roaming profile that follows the clerk from desk to desk,
// where QSettings keeps its files on Windows too.
QString settingsFolder() {
    return files::knownFolder(FOLDERID_RoamingAppData);
}

} // namespace settings
