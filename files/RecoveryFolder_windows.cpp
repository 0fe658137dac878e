#include "KnownFolder.h"
#include "RecoveryFiles.h"

#include <QDir>

namespace files {

// Work in progress belongs to this machine: %LOCALAPPDATA% does not roam with
// the profile, so a copy is never carried to another desk half written.
QString recoveryFolder(const QString& applicationId) {
    QString folder = knownFolder(FOLDERID_LocalAppData);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/AppData/Local");
    return folder + u'/' + applicationId;
}

} // namespace files
