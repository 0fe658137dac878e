#include "SettingsFolder.h"

#include <QDir>
#include <shlobj.h>

namespace settings {

// %APPDATA%, the roaming profile that follows the clerk from desk to desk,
// where QSettings keeps its files on Windows too.
QString settingsFolder() {
    PWSTR path = nullptr;
    QString folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

} // namespace settings
