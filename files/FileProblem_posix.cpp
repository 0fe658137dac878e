/*
 * Translates errno values through a fixed table searched from the front; a value without an entry
 * becomes Other, so callers get an answer for every number.
 */
#include "FileProblem.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace files {

namespace {

struct SystemError {
    int error;
    FileProblem problem;
};

// The array's size has to match the entries. One too small does not compile, while one too large
// adds zeroed entries that would report error 0 as NotFound, the first enumerator.
constexpr std::array<SystemError, 17> systemErrors{{
    {ENOENT, FileProblem::NotFound},
    {ENOTDIR, FileProblem::FolderMissing},
    {EISDIR, FileProblem::NotAFile},
    {ENXIO, FileProblem::NotAFile},
    {ENODEV, FileProblem::NotAFile},
    {EFBIG, FileProblem::SizeLimit},
    {ENOSPC, FileProblem::NoSpace},
    {EDQUOT, FileProblem::NoSpace},
    {EROFS, FileProblem::ReadOnlyMedium},
    {EACCES, FileProblem::NoPermission},
    {EPERM, FileProblem::NoPermission},
    {ENAMETOOLONG, FileProblem::NameTooLong},
    {EBUSY, FileProblem::Busy},
    {ETXTBSY, FileProblem::Busy},
    {EAGAIN, FileProblem::Busy},
    {EIO, FileProblem::DeviceError},
    {ENOMEM, FileProblem::TooLarge},
}};

} // namespace

FileProblem problemOfSystemError(int error) {
    const auto* found = std::find_if(systemErrors.begin(), systemErrors.end(),
                                     [error](SystemError e) { return e.error == error; });
    return found == systemErrors.end() ? FileProblem::Other : found->problem;
}

} // namespace files
