#pragma once

#include <QString>
#include <optional>

namespace ui {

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
};

} // namespace ui
