#include "Descriptor_posix.h"
#include "ReplaceFile.h"

#include <QFile>
#include <acl/libacl.h>
#include <algorithm>
#include <attr/libattr.h>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// Holds the temporary file until it has taken the old one's place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : path_(std::move(pattern)) {
        fd_ = mkostemp(path_.data(), O_CLOEXEC);
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closing reports the errors some file systems give only then.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void markRenamed() { renamed_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

FileProblem lastProblem() {
    return problemOfSystemError(errno);
}

// The folder that holds target, with its closing slash; empty for a bare name.
std::string folderPrefixOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
}

// The folder that holds target, "." for a bare name.
std::string folderOf(const std::string& target) {
    const std::string prefix = folderPrefixOf(target);
    return prefix.empty() ? "." : prefix;
}

// Where the link at path points, read against the link's folder.
std::optional<std::string> linkText(const std::string& path, const struct stat& link) {
    std::string to(static_cast<std::size_t>(link.st_size) + 1, '\0');
    const ssize_t length = readlink(path.c_str(), to.data(), to.size());
    if (length < 0 || static_cast<std::size_t>(length) >= to.size())
        return std::nullopt;
    to.resize(static_cast<std::size_t>(length));
    return to.starts_with('/') ? to : folderPrefixOf(path) + to;
}

// A link lying in a sticky folder that everyone may write is followed only
// when it belongs to the saver or to the folder's owner, as the kernel's
// protected_symlinks rule has it: another user may plant links there.
bool mayFollow(const std::string& path, const struct stat& link) {
    struct stat folder {};
    if (stat(folderOf(path).c_str(), &folder) != 0)
        return false;
    const bool openToAll = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !openToAll || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

// A link is saved through, so that it still points at the saved file. The
// folders on the way are the kernel's to follow when the file is renamed.
std::variant<std::string, FileProblem> targetOf(std::string path) {
    constexpr int maxLinks = 40; // the kernel's own limit
    for (int followed = 0; followed < maxLinks; ++followed) {
        struct stat link {};
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return path;
        if (!mayFollow(path, link))
            return FileProblem::ForeignLink;
        std::optional<std::string> to = linkText(path, link);
        if (!to)
            return lastProblem();
        path = std::move(*to);
    }
    return problemOfSystemError(ELOOP);
}

constexpr std::string_view temporarySuffix = ".XXXXXX";

// The temporary name is the file's own name, cut short enough that the
// ".XXXXXX" of mkostemp still fits in a name, and cut between characters.
std::string temporaryStem(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const long folderLimit = pathconf(folderOf(target).c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = folderLimit > 0 ? static_cast<std::size_t>(folderLimit) : NAME_MAX;
    std::size_t keep = std::min(name.size(), nameMax - temporarySuffix.size());
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    name.resize(keep);
    return name;
}

// Whether name is one that mkostemp makes of stem.
bool isTemporaryName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + temporarySuffix.size() || !name.starts_with(stem) ||
        name[stem.size()] != '.')
        return false;
    const std::string_view made = name.substr(stem.size() + 1);
    return std::all_of(made.begin(), made.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A save that was killed leaves its temporary file behind. One of target's,
// still private to the saver and untouched for a minute, belongs to no save
// that is running; it goes.
void removeStaleTemporaries(const std::string& target, const std::string& stem) {
    constexpr time_t staleAfterSeconds = 60;
    const std::string folder = folderOf(target);
    DIR* entries = opendir(folder.c_str());
    if (!entries)
        return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(entries)) {
        if (!isTemporaryName(entry->d_name, stem))
            continue;
        struct stat found {};
        if (fstatat(dirfd(entries), entry->d_name, &found, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(found.st_mode) && found.st_uid == geteuid() &&
            (found.st_mode & 07777) == 0600 && found.st_mtime + staleAfterSeconds < now)
            (void)unlinkat(dirfd(entries), entry->d_name, 0);
    }
    closedir(entries);
}

mode_t creationMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Owner, group, permissions, access control list and extended attributes of
// the old file, as far as the process may set them. The mode alone would not
// do: with an ACL its group bits are the ACL's mask. Not being allowed to is
// no reason to refuse the save.
void takeOver(int fd, const std::string& temporary, const std::string& target,
              const struct stat* old) {
    if (!old) {
        (void)fchmod(fd, creationMode());
        return;
    }
    if (fchown(fd, old->st_uid, old->st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
        // The file takes the saver's group; the permissions are still kept.
    }
    (void)fchmod(fd, old->st_mode & 07777);
    const Descriptor source(open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (source.get() < 0)
        return;
    (void)perm_copy_fd(target.c_str(), source.get(), temporary.c_str(), fd, nullptr);
    (void)attr_copy_fd(target.c_str(), source.get(), temporary.c_str(), fd, nullptr, nullptr);
    // Setting the ACL may clear the set-group-ID bit; the mode is the old one.
    (void)fchmod(fd, old->st_mode & 07777);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolderOf(const std::string& target) {
    const Descriptor folder(open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        (void)fsync(folder.get());
}

} // namespace

std::variant<QString, FileProblem> saveTargetOf(const QString& path) {
    std::variant<std::string, FileProblem> target = targetOf(QFile::encodeName(path).toStdString());
    if (const auto* problem = std::get_if<FileProblem>(&target))
        return *problem;
    return QFile::decodeName(QByteArray::fromStdString(std::get<std::string>(target)));
}

FileOutcome replaceFile(const QString& path, std::string_view bytes) {
    const std::variant<std::string, FileProblem> followed =
        targetOf(QFile::encodeName(path).toStdString());
    if (const auto* problem = std::get_if<FileProblem>(&followed))
        return *problem;
    const std::string& target = std::get<std::string>(followed);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return FileProblem::NotAFile;
    // The folder may let the file be replaced though the file itself is read-only.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return lastProblem();

    const std::string stem = temporaryStem(target);
    removeStaleTemporaries(target, stem);
    // Until it is complete the temporary file stays the saver's alone (0600).
    TemporaryFile temporary(folderPrefixOf(target) + stem + std::string(temporarySuffix));
    if (!temporary.created())
        return errno == ENOENT ? FileProblem::FolderMissing : lastProblem();
    if (!writeAll(temporary.fd(), bytes) || fsync(temporary.fd()) != 0)
        return lastProblem();
    // Only now, so that a save killed while the disk takes the bytes leaves a
    // temporary file that is still private, which a later save removes.
    takeOver(temporary.fd(), temporary.path(), target, exists ? &old : nullptr);
    if (!temporary.close())
        return lastProblem();
    if (rename(temporary.path().c_str(), target.c_str()) != 0)
        return lastProblem();
    temporary.markRenamed();
    syncFolderOf(target);
    return {};
}

} // namespace files
