#pragma once

#include "SettingsProblem.h"

#include <QString>
#include <optional>
#include <vector>

namespace settings {

// Per-user text values of the application, section "Registry"; keys match
// without regard to letter case.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or fallback when the key is absent; nothing when the
    // store cannot be read.
    virtual std::optional<QString> read(const QString& key, const QString& fallback = {}) const = 0;
    // Writes at once; false when the store cannot be written.
    virtual bool write(const QString& key, const QString& value) = 0;

    // The problems met since the last call, each kind at most once in a run.
    virtual std::vector<SettingsProblem> problemsToTell() { return {}; }
    // Where the values are kept, as the clerk is told it.
    virtual QString location() const { return {}; }
};

} // namespace settings
