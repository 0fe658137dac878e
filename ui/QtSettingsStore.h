#pragma once

#include "SettingsStore.h"

#include <QSettings>

namespace ui {

// The platform's per-user settings, application "Тарвелон".
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();

    std::optional<QString> read(const QString& key, const QString& fallback) const override;
    bool write(const QString& key, const QString& value) override;

private:
    // The stored spelling of a key, matched without regard to case.
    std::optional<QString> storedKey(const QString& key) const;

    mutable QSettings settings_;
};

} // namespace ui
