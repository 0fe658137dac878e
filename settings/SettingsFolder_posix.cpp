#include "SettingsFolder.h"

#include <QStandardPaths>

namespace settings {

// ~/.config, or where XDG_CONFIG_HOME says.
QString settingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace settings
