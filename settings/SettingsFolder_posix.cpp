#include "SettingsFolder.h"

#include <QStandardPaths>

namespace ui {

// ~/.config, or where XDG_CONFIG_HOME says.
QString settingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

} // namespace ui
