/*
 * Keeps a newest-first list of paths and one folder in step with the settings store. The
 * constructor reads the nine keys into stored_ and takes over only what passes keepable; fileUsed
 * and folderUsed check a path the same way, then call store(). Because stored_ changes only after
 * a successful write, store() skips unchanged keys and tries a failed one again on its next call.
 */
#include "RecentFiles.h"

#include "SettingsText.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace settings {

namespace {

QString keyOf(std::size_t index) {
    const QString section = QLatin1String(recentSection) + QChar(u'/');
    return index < RecentFiles::capacity ? section + QStringLiteral("File%1").arg(index + 1)
                                         : section + QStringLiteral("LastFolder");
}

// A full path that the settings file can hold on its line.
bool keepable(const QString& path) {
    // The length is counted in UTF-8 bytes, as the parser counts it; a longer value, or a line
    // break inside one, would make the file read as damaged.
    return QDir::isAbsolutePath(path) && path.toUtf8().size() <= qsizetype(maxStoredPathLength) &&
           std::none_of(path.begin(), path.end(), [](QChar c) { return c.unicode() < 0x20; });
}

QString fullPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles(SettingsStore& store) : store_(store) {
    for (std::size_t i = 0; i < keyCount; ++i)
        stored_[i] = store_.read(keyOf(i)).value_or(QString());
    for (std::size_t i = 0; i < capacity; ++i)
        if (keepable(stored_[i]) && !paths_.contains(stored_[i]))
            paths_ << stored_[i];
    if (keepable(stored_[capacity]))
        lastFolder_ = stored_[capacity];
}

void RecentFiles::fileUsed(const QString& path) {
    const QString full = fullPath(path);
    if (!keepable(full))
        return;
    paths_.removeAll(full);
    paths_.prepend(full);
    while (paths_.size() > capacity)
        paths_.removeLast();
    lastFolder_ = QFileInfo(full).absolutePath();
    store();
}

void RecentFiles::folderUsed(const QString& path) {
    const QString folder = QFileInfo(fullPath(path)).absolutePath();
    if (!keepable(folder))
        return;
    lastFolder_ = folder;
    store();
}

void RecentFiles::store() {
    for (std::size_t i = 0; i < keyCount; ++i) {
        // Past the end of a short list value() gives an empty string, so an unused key is emptied,
        // not removed.
        const QString value = i < capacity ? paths_.value(qsizetype(i)) : lastFolder_;
        if (value != stored_[i] && store_.write(keyOf(i), value))
            stored_[i] = value;
    }
}

} // namespace settings
