#pragma once

#include <QString>

namespace settings {

// The folder of the user's own settings files, the platform's usual one.
QString settingsFolder();

} // namespace settings
