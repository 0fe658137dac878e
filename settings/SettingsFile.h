#pragma once

#include "SettingsStore.h"
#include "SettingsText.h"

namespace settings {

// The user's settings file, named by the Russian title, in the configuration folder, in the
// form QSettings gives it. Read leniently: a damaged line or value costs that
// key alone, and a damaged or oversized file is kept beside it as ".broken"
// before the first write. A file that is there but cannot be read is never
// written over. A write changes its key alone in the file as it is then, so
// two running copies keep each other's values.
class SettingsFile : public SettingsStore {
public:
    SettingsFile();
    explicit SettingsFile(QString filePath);

    std::optional<QString> read(const QString& key, const QString& fallback) const override;
    bool write(const QString& key, const QString& value) override;
    std::vector<SettingsProblem> problemsToTell() override;
    QString location() const override { return path_; }

private:
    void tell(SettingsProblem problem);
    bool keepAside() const;

    QString path_;
    // The values as read at the start, with this run's writes.
    SettingsText text_;
    bool unreadable_ = false;
    std::vector<SettingsProblem> told_;
    std::vector<SettingsProblem> toTell_;
};

} // namespace settings
