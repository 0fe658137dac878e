#pragma once

#include "SettingsStore.h"

namespace settings {

// Every key the program keeps in its settings store.
enum class SettingsKey {
    XPol,      // the window's top edge, in twips
    YPol,      // the window's left edge, in twips
    Dayout,    // "1" on, "0" off
    Kof05,     // "1" on, "0" off
    TipPredpr, // "1" civil institution, "0" force structures
    Lang,      // "0" Russian, "1" Ukrainian
};

// The stored text, or the key's default when it is absent; nothing when the
// store cannot be read.
std::optional<QString> readSetting(const SettingsStore& store, SettingsKey key);
// False when the store cannot be written.
bool writeSetting(SettingsStore& store, SettingsKey key, const QString& value);

} // namespace settings
