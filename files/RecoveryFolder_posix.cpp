/*
 * Builds the application's path under the user's state folder, using ~/.local/state when
 * XDG_STATE_HOME is empty or relative.
 */
#include "RecoveryFiles.h"

#include <QDir>

namespace files {

QString recoveryFolder(const QString& applicationId) {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + u'/' + applicationId;
}

} // namespace files
