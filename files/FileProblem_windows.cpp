/*
 * Translates Windows error codes through a fixed table searched from the front, behind the same
 * int interface that the errno table has. A sharing violation, code 32, comes out as Busy, while a
 * code without an entry, such as ERROR_INVALID_NAME, comes out as Other.
 */
#include "FileProblem.h"

#include <algorithm>
#include <array>
#include <windows.h>

namespace files {

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which mingw's headers lack.
constexpr DWORD diskQuotaExceeded = 1295;

// Keeps the code as a DWORD, the type GetLastError returns. The table's size has to match its
// entries, because a spare one would be zeroed and pair code 0 with NotFound.
struct SystemError {
    DWORD error;
    FileProblem problem;
};

// What GetLastError says after the file calls, in the clerk's terms.
constexpr std::array<SystemError, 24> systemErrors{{
    {ERROR_FILE_NOT_FOUND, FileProblem::NotFound},
    {ERROR_PATH_NOT_FOUND, FileProblem::FolderMissing},
    {ERROR_INVALID_DRIVE, FileProblem::FolderMissing},
    {ERROR_BAD_NETPATH, FileProblem::FolderMissing},
    {ERROR_BAD_NET_NAME, FileProblem::FolderMissing},
    {ERROR_DIRECTORY, FileProblem::NotAFile},
    {ERROR_FILE_TOO_LARGE, FileProblem::SizeLimit},
    {ERROR_DISK_FULL, FileProblem::NoSpace},
    {ERROR_HANDLE_DISK_FULL, FileProblem::NoSpace},
    {diskQuotaExceeded, FileProblem::NoSpace},
    {ERROR_WRITE_PROTECT, FileProblem::ReadOnlyMedium},
    {ERROR_ACCESS_DENIED, FileProblem::NoPermission},
    {ERROR_FILENAME_EXCED_RANGE, FileProblem::NameTooLong},
    {ERROR_SHARING_VIOLATION, FileProblem::Busy},
    {ERROR_LOCK_VIOLATION, FileProblem::Busy},
    {ERROR_USER_MAPPED_FILE, FileProblem::Busy},
    // ReplaceFileW could not move the old file aside: another program has it.
    {ERROR_UNABLE_TO_REMOVE_REPLACED, FileProblem::Busy},
    {ERROR_UNABLE_TO_MOVE_REPLACEMENT, FileProblem::Busy},
    {ERROR_CRC, FileProblem::DeviceError},
    {ERROR_READ_FAULT, FileProblem::DeviceError},
    {ERROR_WRITE_FAULT, FileProblem::DeviceError},
    {ERROR_NOT_READY, FileProblem::DeviceError},
    {ERROR_IO_DEVICE, FileProblem::DeviceError},
    {ERROR_NOT_ENOUGH_MEMORY, FileProblem::TooLarge},
}};

} // namespace

FileProblem problemOfSystemError(int error) {
    // Callers cast the DWORD from GetLastError to int to pass it; casting back restores the same
    // value and keeps the comparison unsigned on both sides.
    const auto code = static_cast<DWORD>(error);
    const auto* found = std::find_if(systemErrors.begin(), systemErrors.end(),
                                     [code](SystemError e) { return e.error == code; });
    return found == systemErrors.end() ? FileProblem::Other : found->problem;
}

} // namespace files
