#include "QtSettingsStore.h"

#include "SettingsFolder.h"
#include "files/HardLink.h"
#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "model/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ui {

using files::FileProblem;

namespace {

// Where QSettings keeps the user's file of the organisation named by the
// Russian title.
QString usersFile() {
    return settingsFolder() + QChar(u'/') + QString::fromUtf16(model::russianTexts.title) +
           QStringLiteral(".ini");
}

// The entry of key, matched without regard to case as the store always has.
template <typename Registry> auto entryOf(Registry& registry, const QString& key) {
    return std::find_if(registry.begin(), registry.end(), [&](const auto& entry) {
        return QString::fromStdString(entry.first).compare(key, Qt::CaseInsensitive) == 0;
    });
}

// "RecentFiles/File1" names File1 of that section; any other key one of the
// Registry. The keys of the section, and the key's name inside it.
template <typename Text> auto placeOf(Text& text, const QString& key) {
    const QString prefix = QLatin1String(recentSection) + QChar(u'/');
    const bool recent = key.startsWith(prefix);
    return std::pair<decltype((text.registry)), QString>(recent ? text.recent : text.registry,
                                                         recent ? key.mid(prefix.size()) : key);
}

} // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(usersFile()) {}

QtSettingsStore::QtSettingsStore(QString filePath) : path_(std::move(filePath)) {
    std::variant<std::string, FileProblem> bytes =
        files::readRegularFile(path_, maxSettingsFileBytes);
    if (const auto* content = std::get_if<std::string>(&bytes)) {
        text_ = parseSettings(*content);
        keepAside_ = text_.damaged;
        onDisk_ = std::move(*content);
    } else {
        const FileProblem problem = std::get<FileProblem>(bytes);
        keepAside_ = problem == FileProblem::TooLarge;
        // A missing folder is no store yet; a file in its place may hide one.
        unreadable_ = !keepAside_ && problem != FileProblem::NotFound;
    }
    if (keepAside_)
        tell(SettingsProblem::KeptAside);
    if (unreadable_)
        tell(SettingsProblem::CannotRead);
}

void QtSettingsStore::tell(SettingsProblem problem) {
    if (std::find(told_.begin(), told_.end(), problem) != told_.end())
        return;
    told_.push_back(problem);
    toTell_.push_back(problem);
}

std::vector<SettingsProblem> QtSettingsStore::problemsToTell() {
    return std::exchange(toTell_, {});
}

std::optional<QString> QtSettingsStore::read(const QString& key, const QString& fallback) const {
    if (unreadable_)
        return std::nullopt;
    const auto [keys, name] = placeOf(text_, key);
    const auto found = entryOf(keys, name);
    return found == keys.end() ? fallback : QString::fromStdString(found->second);
}

// A hard link keeps the damaged file whole at no cost; a copy where links fail.
bool QtSettingsStore::keepAside() const {
    const QString broken = path_ + QStringLiteral(".broken");
    QFile::remove(broken);
    if (files::hardLink(path_, broken))
        return true;
    return QFile::copy(path_, broken) || !QFileInfo::exists(path_);
}

bool QtSettingsStore::write(const QString& key, const QString& value) {
    // What could not be read must not be replaced by what this run knows.
    if (unreadable_)
        return false;
    const std::string utf8 = value.toStdString();
    auto [keys, name] = placeOf(text_, key);
    const auto found = entryOf(keys, name);
    if (found == keys.end())
        keys.emplace_back(name.toStdString(), utf8);
    else
        found->second = utf8;

    std::string bytes = formatSettings(text_);
    // What the file holds to the byte is not written again: every start
    // writes back the options it restored, and each replace waits for the disk.
    if (!keepAside_ && bytes == onDisk_)
        return true;
    if (keepAside_ && !keepAside()) {
        tell(SettingsProblem::CannotWrite);
        return false;
    }
    keepAside_ = false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!files::replaceFile(path_, bytes)) {
        tell(SettingsProblem::CannotWrite);
        return false;
    }
    onDisk_ = std::move(bytes);
    return true;
}

} // namespace ui
