#pragma once

#include "SettingsStore.h"
#include "SettingsText.h"

namespace ui {

// The user's settings file, named by the Russian title, in the configuration folder, in the
// form QSettings gives it. Read once, leniently: a damaged line or value costs
// that key alone, and a damaged or oversized file is kept beside it as
// ".broken" before the first write. A file that is there but cannot be read is
// never written over.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(QString filePath);

    std::optional<QString> read(const QString& key, const QString& fallback) const override;
    bool write(const QString& key, const QString& value) override;
    std::vector<SettingsProblem> problemsToTell() override;
    QString location() const override { return path_; }

private:
    void tell(SettingsProblem problem);
    bool keepAside() const;

    QString path_;
    SettingsText text_;
    // The file's bytes as last read or written; nothing when unknown.
    std::optional<std::string> onDisk_;
    bool unreadable_ = false;
    bool keepAside_ = false;
    std::vector<SettingsProblem> told_;
    std::vector<SettingsProblem> toTell_;
};

} // namespace ui
