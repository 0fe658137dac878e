#pragma once

#include "settings/SettingsStore.h"
#include "ui/dialogs/AddressOpener.h"
#include "ui/dialogs/Dialogs.h"

#include <QDate>
#include <QSize>
#include <functional>

namespace ui {

// What the window needs from outside: the settings, the modal windows, the
// clock, the screen and the opener of web and mail addresses.
struct Environment {
    settings::SettingsStore& settings;
    Dialogs& dialogs;
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    QSize screenPixels;
    AddressOpener& addresses = desktopAddressOpener();
};

} // namespace ui
