#pragma once

#include "settings/SettingsStore.h"

#include <QMap>

// A settings store in memory, keys matched without regard to case.
class MemorySettings : public settings::SettingsStore {
public:
    QMap<QString, QString> values; // keys folded to lower case
    bool failing = false;
    QString failingKey; // lower case; only this key's reads fail
    int writes = 0;     // attempted, failed ones included

    std::optional<QString> read(const QString& key, const QString& fallback) const override {
        if (failing || key.toLower() == failingKey)
            return std::nullopt;
        return values.value(key.toLower(), fallback);
    }
    bool write(const QString& key, const QString& value) override {
        ++writes;
        if (failing)
            return false;
        values.insert(key.toLower(), value);
        return true;
    }
};
