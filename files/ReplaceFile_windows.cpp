#include "ReplaceFile.h"
#include "WindowsHandle.h"
#include "WindowsPath.h"

#include <QRandomGenerator>
#include <algorithm>
#include <windows.h>

namespace files {

namespace {

FileProblem lastProblem() {
    return problemOfSystemError(static_cast<int>(GetLastError()));
}

// The file's own name, cut short enough that the random ending still fits in
// a name of 255 UTF-16 units, and cut between characters.
std::wstring temporaryName(const std::wstring& target) {
    constexpr std::size_t nameMax = 255;
    const std::wstring ending = L".tmp";
    const std::size_t slash = target.rfind(L'\\');
    const std::wstring folder = target.substr(0, slash + 1);
    std::wstring name = target.substr(slash + 1);
    std::wstring random = L".";
    for (int i = 0; i < 6; ++i)
        random += static_cast<wchar_t>(L'a' + QRandomGenerator::global()->bounded(26));
    std::size_t keep = std::min(name.size(), nameMax - random.size() - ending.size());
    while (keep > 0 && name[keep] >= 0xDC00 && name[keep] <= 0xDFFF)
        --keep;
    name.resize(keep);
    return folder + name + random + ending;
}

// Holds the temporary file until it has taken the old one's place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& target) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = temporaryName(target);
            // New files inherit the folder's permissions, as Explorer's do.
            handle_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle_ != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
        created_ = handle_ != INVALID_HANDLE_VALUE;
    }
    ~TemporaryFile() {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
        if (created_ && !renamed_)
            DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return created_; }
    HANDLE handle() const { return handle_; }
    const std::wstring& path() const { return path_; }

    // Closing reports the errors some file systems give only then.
    bool close() { return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }
    void markRenamed() { renamed_ = true; }

private:
    std::wstring path_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool created_ = false;
    bool renamed_ = false;
};

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), want, &written, nullptr))
            return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Why the file at target cannot be replaced now, found before anything is
// written: a device or a pipe, or a file that another program holds without
// sharing or that this user may not change. ReplaceFileW would find the same
// only half-way, and Wine leaves a stray file behind then.
std::optional<FileProblem> unreplaceable(const std::wstring& target) {
    const WindowsHandle file(CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return lastProblem();
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return FileProblem::NotAFile;
    return std::nullopt;
}

} // namespace

// The save writes the path itself: it follows no link of its own accord.
std::variant<QString, FileProblem> saveTargetOf(const QString& path) {
    return path;
}

FileOutcome replaceFile(const QString& path, std::string_view bytes) {
    const std::wstring target = windowsPath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return FileProblem::NotAFile;
    // The folder may let the file be replaced though the file itself is read-only.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return FileProblem::NoPermission;
    if (const std::optional<FileProblem> problem = exists ? unreplaceable(target) : std::nullopt)
        return *problem;

    TemporaryFile temporary(target);
    if (!temporary.created())
        return lastProblem();
    if (!writeAll(temporary.handle(), bytes) || !FlushFileBuffers(temporary.handle()) ||
        !temporary.close())
        return lastProblem();
    // ReplaceFileW keeps the old file's permissions, attributes, owner and
    // creation time on the new content; a new file has none to keep.
    const bool replaced =
        exists ? ReplaceFileW(target.c_str(), temporary.path().c_str(), nullptr,
                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0
               : MoveFileExW(temporary.path().c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!replaced)
        return lastProblem();
    temporary.markRenamed();
    return {};
}

} // namespace files
