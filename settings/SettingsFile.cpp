#include "SettingsFile.h"

#include "SettingsFolder.h"
#include "files/HardLink.h"
#include "files/ReadFile.h"
#include "files/ReplaceFile.h"
#include "model/ProgramTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>

namespace settings {

using files::FileProblem;

namespace {

// Where QSettings keeps the user's file of the organisation named by the
// Russian title.
QString usersFile() {
    return settingsFolder() + QChar(u'/') + QString::fromUtf16(model::russianProgramTexts.title) +
           QStringLiteral(".ini");
}

// The other copy holds the lock only while it writes a few hundred bytes.
constexpr int lockWaitMilliseconds = 2000;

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

// A new key goes last, in the spelling of this write.
void setEntry(SettingsText& text, const QString& key, const QString& value) {
    auto [keys, name] = placeOf(text, key);
    const auto found = entryOf(keys, name);
    if (found == keys.end())
        keys.emplace_back(name.toStdString(), value.toStdString());
    else
        found->second = value.toStdString();
}

} // namespace

SettingsFile::SettingsFile() : SettingsFile(usersFile()) {}

SettingsFile::SettingsFile(QString filePath) : path_(std::move(filePath)) {
    std::variant<std::string, FileProblem> bytes =
        files::readRegularFile(path_, maxSettingsFileBytes);
    bool damaged = false;
    if (const auto* content = std::get_if<std::string>(&bytes)) {
        text_ = parseSettings(*content);
        damaged = text_.damaged;
    } else {
        const FileProblem problem = std::get<FileProblem>(bytes);
        damaged = problem == FileProblem::TooLarge;
        // A missing folder is no store yet; a file in its place may hide one.
        unreadable_ = !damaged && problem != FileProblem::NotFound;
    }
    // The first write, finding the file damaged still, keeps it aside.
    if (damaged)
        tell(SettingsProblem::KeptAside);
    if (unreadable_)
        tell(SettingsProblem::CannotRead);
}

void SettingsFile::tell(SettingsProblem problem) {
    if (std::find(told_.begin(), told_.end(), problem) != told_.end())
        return;
    told_.push_back(problem);
    toTell_.push_back(problem);
}

std::vector<SettingsProblem> SettingsFile::problemsToTell() {
    return std::exchange(toTell_, {});
}

std::optional<QString> SettingsFile::read(const QString& key, const QString& fallback) const {
    if (unreadable_)
        return std::nullopt;
    const auto [keys, name] = placeOf(text_, key);
    const auto found = entryOf(keys, name);
    return found == keys.end() ? fallback : QString::fromStdString(found->second);
}

// A hard link keeps the damaged file whole at no cost; a copy where links fail.
bool SettingsFile::keepAside() const {
    const QString broken = path_ + QStringLiteral(".broken");
    QFile::remove(broken);
    if (files::hardLink(path_, broken))
        return true;
    return QFile::copy(path_, broken) || !QFileInfo::exists(path_);
}

// Another running copy of the program may have written keys since this one
// started: the file is read again as it is now, under a lock beside it, and
// only key changes, so that the other copy's values stay.
bool SettingsFile::write(const QString& key, const QString& value) {
    // What could not be read must not be replaced by what this run knows.
    if (unreadable_)
        return false;
    setEntry(text_, key, value);

    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMilliseconds)) {
        tell(SettingsProblem::CannotWrite);
        return false;
    }
    const std::variant<std::string, FileProblem> now =
        files::readRegularFile(path_, maxSettingsFileBytes);
    const auto* content = std::get_if<std::string>(&now);
    SettingsText current;
    bool damaged = false;
    if (content) {
        current = parseSettings(*content);
        damaged = current.damaged;
    } else if (std::get<FileProblem>(now) == FileProblem::TooLarge) {
        damaged = true;
    } else if (std::get<FileProblem>(now) != FileProblem::NotFound) {
        tell(SettingsProblem::CannotWrite);
        return false;
    }
    setEntry(current, key, value);

    const std::string bytes = formatSettings(current);
    // What the file holds to the byte is not written again: every start
    // writes back the options it restored, and each replace waits for the disk.
    if (!damaged && content && bytes == *content)
        return true;
    if ((damaged && !keepAside()) || !files::replaceFile(path_, bytes)) {
        tell(SettingsProblem::CannotWrite);
        return false;
    }
    return true;
}

} // namespace settings
