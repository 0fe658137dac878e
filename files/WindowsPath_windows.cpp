/*
 * Makes a path absolute and clean before prefixing it, since Windows resolves neither dots nor
 * forward slashes behind \\?\.
 */
#include "WindowsPath.h"

#include <QDir>
#include <QFileInfo>

namespace files {

std::wstring windowsPath(const QString& path) {
    QString native = QDir::toNativeSeparators(path);
    if (native.startsWith(QStringLiteral("\\\\?\\")) ||
        native.startsWith(QStringLiteral("\\\\.\\")))
        return native.toStdWString();
    native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // A share is tested first: \\server\share\a loses its two leading backslashes and becomes
    // \\?\UNC\server\share\a.
    if (native.startsWith(QStringLiteral("\\\\")))
        native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    else if (native.size() >= 2 && native[1] == QChar(u':'))
        native = QStringLiteral("\\\\?\\") + native;
    return native.toStdWString();
}

} // namespace files
