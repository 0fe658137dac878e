#include "QtSettingsStore.h"

namespace ui {

namespace {

const QString section = QStringLiteral("Registry");

} // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Тарвелон")) {}

std::optional<QString> QtSettingsStore::storedKey(const QString& key) const {
    settings_.beginGroup(section);
    const QStringList keys = settings_.childKeys();
    settings_.endGroup();
    for (const QString& stored : keys)
        if (stored.compare(key, Qt::CaseInsensitive) == 0)
            return stored;
    return std::nullopt;
}

std::optional<QString> QtSettingsStore::read(const QString& key, const QString& fallback) const {
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        return std::nullopt;
    std::optional<QString> stored = storedKey(key);
    if (!stored)
        return fallback;
    return settings_.value(section + u'/' + *stored).toString();
}

bool QtSettingsStore::write(const QString& key, const QString& value) {
    settings_.setValue(section + u'/' + storedKey(key).value_or(key), value);
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}

} // namespace ui
