#include "RecoveryFiles.h"

#include "ReadFile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUuid>

namespace files {

namespace {

const QString recoverySuffix = QStringLiteral(".recovery");
const QString lockSuffix = QStringLiteral(".lock");

// Only a running program holds a lock: one whose process has ended leaves a
// stale lock that the next claim takes over. The age of a lock says nothing,
// since a program keeps its lock for hours.
std::unique_ptr<QLockFile> tryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + lockSuffix);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// The folder holds a clerk's worksheets: nobody else may look into it.
bool makeFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

} // namespace

RecoveryFile::RecoveryFile(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock_(std::move(lock)) {}
RecoveryFile::~RecoveryFile() = default;
RecoveryFile::RecoveryFile(RecoveryFile&&) noexcept = default;
RecoveryFile& RecoveryFile::operator=(RecoveryFile&&) noexcept = default;

std::optional<RecoveryFile> RecoveryFile::createOwn(const QString& folder) {
    if (!makeFolder(folder))
        return std::nullopt;
    const QString path =
        folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + recoverySuffix;
    std::unique_ptr<QLockFile> lock = tryLock(path);
    if (!lock)
        return std::nullopt;
    return RecoveryFile(path, std::move(lock));
}

std::optional<RecoveryFile> RecoveryFile::claimOrphan(const QString& folder) {
    QDir dir(folder);
    // Locks left by programs that ended with nothing to recover.
    for (const QString& name : dir.entryList({u'*' + recoverySuffix + lockSuffix}, QDir::Files)) {
        const QString path = dir.filePath(name.chopped(lockSuffix.size()));
        if (!QFile::exists(path))
            if (std::unique_ptr<QLockFile> stale = tryLock(path))
                stale->unlock();
    }
    for (const QString& name :
         dir.entryList({u'*' + recoverySuffix}, QDir::Files | QDir::Hidden, QDir::Time)) {
        const QString path = dir.filePath(name);
        if (std::unique_ptr<QLockFile> lock = tryLock(path)) {
            // Its program may have removed it between the listing and the lock.
            if (!QFile::exists(path))
                continue;
            // The temporary files of writes that the program's end cut short.
            for (const QString& temporary :
                 dir.entryList({name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden))
                dir.remove(temporary);
            return RecoveryFile(path, std::move(lock));
        }
    }
    return std::nullopt;
}

std::variant<RecoveryContent, FileProblem> RecoveryFile::read() const {
    std::variant<std::string, FileProblem> bytes = readRegularFile(path_, maxRecoveryFileBytes);
    if (const auto* problem = std::get_if<FileProblem>(&bytes))
        return *problem;
    std::optional<RecoveryContent> content = decodeRecoveryFile(std::get<std::string>(bytes));
    if (!content)
        return FileProblem::Other;
    return std::move(*content);
}

void RecoveryFile::setAside(const QString& suffix) {
    QDir dir = QFileInfo(path_).dir();
    const QString ending = recoverySuffix + u'.' + suffix;
    for (const QString& earlier : dir.entryList({u'*' + ending}, QDir::Files | QDir::Hidden))
        dir.remove(earlier);
    QFile::rename(path_, path_ + u'.' + suffix);
    lock_->unlock();
}

} // namespace files
