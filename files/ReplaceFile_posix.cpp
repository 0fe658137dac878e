#include "ReplaceFile.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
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

// A link is saved through, so that it still points at the saved file.
std::string targetOf(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// The folder that holds target, with its closing slash; "." for a bare name.
std::string folderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? "." : target.substr(0, slash + 1);
}

// The temporary name is the file's own name, cut short enough that the
// ".XXXXXX" of mkostemp still fits in a name, and cut between characters.
std::string temporaryPattern(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = folderOf(target);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string suffix = ".XXXXXX";
    const long folderLimit = pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = folderLimit > 0 ? static_cast<std::size_t>(folderLimit) : NAME_MAX;
    std::size_t keep = std::min(name.size(), nameMax - suffix.size());
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    name.resize(keep);
    return (slash == std::string::npos ? std::string() : folder) + name + suffix;
}

mode_t creationMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Owner, group and permissions of the old file where the process may set them.
// Not being allowed to is no reason to refuse the save.
void takeOver(int fd, const struct stat* old) {
    if (!old) {
        (void)fchmod(fd, creationMode());
        return;
    }
    if (fchown(fd, old->st_uid, old->st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old->st_gid) != 0) {
        // The file takes the saver's group; the permissions are still kept.
    }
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
    const int fd = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)fsync(fd);
    close(fd);
}

} // namespace

FileOutcome replaceFile(const QString& path, std::string_view bytes) {
    const std::string target = targetOf(QFile::encodeName(path).toStdString());
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return FileProblem::NotAFile;
    // The folder may let the file be replaced though the file itself is read-only.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return lastProblem();

    TemporaryFile temporary(temporaryPattern(target));
    if (!temporary.created())
        return errno == ENOENT ? FileProblem::FolderMissing : lastProblem();
    takeOver(temporary.fd(), exists ? &old : nullptr);
    if (!writeAll(temporary.fd(), bytes) || fsync(temporary.fd()) != 0 || !temporary.close())
        return lastProblem();
    if (rename(temporary.path().c_str(), target.c_str()) != 0)
        return lastProblem();
    temporary.markRenamed();
    syncFolderOf(target);
    return {};
}

} // namespace files
