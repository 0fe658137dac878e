#pragma once

#include "SettingsStore.h"

#include <QStringList>
#include <array>

namespace settings {

// The worksheets opened or saved last, newest first, and the folder the file
// dialogs start in, kept across runs in the settings section of their own.
// An entry that is not a full path, or names a file already listed, is
// dropped when read.
class RecentFiles {
public:
    static constexpr int capacity = 8;

    explicit RecentFiles(SettingsStore& store);

    const QStringList& paths() const { return paths_; }
    // Empty until a dialog has yielded a path.
    const QString& lastFolder() const { return lastFolder_; }

    // A file written or read: first in the list, its folder the last one.
    void fileUsed(const QString& path);
    // A path a dialog yielded, whatever became of it.
    void folderUsed(const QString& path);

private:
    // Writes the keys whose values changed.
    void store();

    static constexpr std::size_t keyCount = capacity + 1; // the files, then the folder
    SettingsStore& store_;
    QStringList paths_;
    QString lastFolder_;
    std::array<QString, keyCount> stored_; // as last read or written
};

} // namespace settings
