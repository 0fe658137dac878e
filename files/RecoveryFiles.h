#pragma once

#include "FileProblem.h"
#include "RecoveryFormat.h"

#include <QString>
#include <memory>
#include <optional>
#include <variant>

class QLockFile;

namespace files {

// The folder of the program's recovery files: $XDG_STATE_HOME/<application
// id>, or ~/.local/state/<application id> when the variable is unset or not
// an absolute path; on Windows <the local application data>/<application id>,
// which stays on this machine under a roaming profile.
QString recoveryFolder(const QString& applicationId);

// One recovery file and the lock that says a running program keeps it. The
// lock is held from the moment the file is claimed until it is released or
// set aside, so that no second program offers or writes the same file.
class RecoveryFile {
public:
    ~RecoveryFile();
    RecoveryFile(RecoveryFile&&) noexcept;
    RecoveryFile& operator=(RecoveryFile&&) noexcept;

    // A new file of this program's own, not yet written; nothing when the
    // folder cannot be made or the lock cannot be taken.
    static std::optional<RecoveryFile> createOwn(const QString& folder);
    // The newest recovery file that no running program keeps, claimed;
    // the files set aside and the locks of ended programs are passed over.
    static std::optional<RecoveryFile> claimOrphan(const QString& folder);

    const QString& path() const { return path_; }
    // What the file holds, or why it cannot be trusted.
    std::variant<RecoveryContent, FileProblem> read() const;
    // Renames the file to its name with ".<suffix>" added, removing any
    // earlier one set aside so, and lets the lock go.
    void setAside(const QString& suffix);

private:
    RecoveryFile(QString path, std::unique_ptr<QLockFile> lock);

    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace files
