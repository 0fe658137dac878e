#include "ReadFile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

std::optional<FileProblem> unfitFile(const struct stat& info, std::size_t maxBytes) {
    if (!S_ISREG(info.st_mode))
        return FileProblem::NotAFile;
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return FileProblem::TooLarge;
    return std::nullopt;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

std::variant<std::string, FileProblem> readRegularFile(const QString& path, std::size_t maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (stat(name.constData(), &info) != 0)
        return problemOfSystemError(errno);
    if (const std::optional<FileProblem> unfit = unfitFile(info, maxBytes))
        return *unfit;
    const Descriptor file(open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return problemOfSystemError(errno);
    // The path may have been given to another file since it was looked at.
    if (fstat(file.get(), &info) != 0)
        return problemOfSystemError(errno);
    if (const std::optional<FileProblem> unfit = unfitFile(info, maxBytes))
        return *unfit;

    // One byte more than allowed tells a file that grew while it was read.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t got = read(file.get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return problemOfSystemError(errno);
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
        if (size == bytes.size() && size <= maxBytes)
            bytes.resize(std::min(maxBytes + 1, bytes.size() * 2));
    }
    if (size > maxBytes)
        return FileProblem::TooLarge;
    bytes.resize(size);
    return bytes;
}

} // namespace files
