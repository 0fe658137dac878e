/*
 * Reads a regular file by checking its type and size, opening it, checking again on the descriptor
 * and handing a read loop to readAll. The first check keeps pipes and devices from being opened;
 * the second judges the file actually opened.
 */
#include "Descriptor_posix.h"
#include "ReadAll.h"
#include "ReadFile.h"

#include <QFile>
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
    // A file of exactly maxBytes still passes.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return FileProblem::TooLarge;
    return std::nullopt;
}

} // namespace

std::variant<std::string, FileProblem> readRegularFile(const QString& path, std::size_t maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (stat(name.constData(), &info) != 0)
        return problemOfSystemError(errno);
    if (const std::optional<FileProblem> unfit = unfitFile(info, maxBytes))
        return *unfit;
    // O_NONBLOCK keeps the opening from waiting if a pipe has taken the name since the first
    // check, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const Descriptor file(open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return problemOfSystemError(errno);
    // The path may have been given to another file since it was looked at.
    if (fstat(file.get(), &info) != 0)
        return problemOfSystemError(errno);
    if (const std::optional<FileProblem> unfit = unfitFile(info, maxBytes))
        return *unfit;

    // The size comes from the second look and is only a starting point, as the file may still grow
    // or shrink during the reading.
    return readAll(static_cast<std::size_t>(info.st_size), maxBytes,
                   [&](char* buffer, std::size_t room) -> std::variant<std::size_t, FileProblem> {
                       for (;;) {
                           const ssize_t got = read(file.get(), buffer, room);
                           if (got >= 0)
                               return static_cast<std::size_t>(got);
                           // A signal can interrupt read before it delivers anything; that is no
                           // failure, so the read is tried again.
                           if (errno != EINTR)
                               return problemOfSystemError(errno);
                       }
                   });
}

} // namespace files
