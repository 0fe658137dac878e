/*
 * Copies the shell's path into a QString before freeing the shell's buffer, which is due even
 * after a failure; freeing null does nothing.
 */
#include "KnownFolder.h"

#include <QDir>

namespace files {

QString knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    QString folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

} // namespace files
