#include "SettingsKeys.h"

namespace settings {

namespace {

struct KeyEntry {
    SettingsKey key;
    const char* name;
    const char* fallback;
};

// The store folds the case of keys, so "Dayout" as the load reads it and
// "dayout" as the option writes it are one entry; a new file gets the latter.
constexpr KeyEntry keys[] = {
    {SettingsKey::XPol, "XPol", "1110"},       {SettingsKey::YPol, "YPol", "0"},
    {SettingsKey::Dayout, "dayout", ""},       {SettingsKey::Kof05, "kof05", ""},
    {SettingsKey::TipPredpr, "TipPredpr", ""}, {SettingsKey::Lang, "Lang", ""},
};

constexpr bool inKeyOrder() {
    for (std::size_t i = 0; i < std::size(keys); ++i)
        if (static_cast<std::size_t>(keys[i].key) != i)
            return false;
    return true;
}
static_assert(inKeyOrder(), "a key finds its entry by its position");

const KeyEntry& entry(SettingsKey key) {
    return keys[static_cast<std::size_t>(key)];
}

} // namespace

std::optional<QString> readSetting(const SettingsStore& store, SettingsKey key) {
    const KeyEntry& e = entry(key);
    return store.read(QLatin1String(e.name), QLatin1String(e.fallback));
}

bool writeSetting(SettingsStore& store, SettingsKey key, const QString& value) {
    return store.write(QLatin1String(entry(key).name), value);
}

} // namespace settings
