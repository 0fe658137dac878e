#include "ReadAll.h"
#include "ReadFile.h"
#include "WindowsHandle.h"
#include "WindowsPath.h"

#include <algorithm>
#include <cstdint>
#include <windows.h>

namespace files {

namespace {

FileProblem lastProblem() {
    return problemOfSystemError(static_cast<int>(GetLastError()));
}

} // namespace

std::variant<std::string, FileProblem> readRegularFile(const QString& path, std::size_t maxBytes) {
    const std::wstring name = windowsPath(path);
    // A device has no attributes but opens, to be refused below.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FileProblem::NotAFile;
    // Others may go on reading and writing it, as on any other system; a
    // program that holds it without sharing makes this a sharing violation.
    WindowsHandle file(CreateFileW(name.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return lastProblem();
    // A device or a pipe is refused before it is read, so nothing waits.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return FileProblem::NotAFile;
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file.get(), &length))
        return lastProblem();
    if (static_cast<std::uintmax_t>(length.QuadPart) > maxBytes)
        return FileProblem::TooLarge;

    return readAll(static_cast<std::size_t>(length.QuadPart), maxBytes,
                   [&](char* buffer, std::size_t room) -> std::variant<std::size_t, FileProblem> {
                       DWORD got = 0;
                       const auto want = static_cast<DWORD>(std::min<std::size_t>(room, 1 << 30));
                       if (!ReadFile(file.get(), buffer, want, &got, nullptr))
                           return lastProblem();
                       return std::size_t{got};
                   });
}

} // namespace files
