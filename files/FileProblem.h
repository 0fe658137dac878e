#pragma once

#include <optional>

namespace files {

// What stood in the way of saving or opening a file, in the terms the clerk is
// told; the system's error numbers are folded into these.
enum class FileProblem {
    NotFound,            // nothing at the path
    FolderMissing,       // a folder of the path does not exist
    NotAFile,            // a folder, a device, a pipe...
    TooLarge,            // larger than any worksheet file
    SizeLimit,           // larger than the system lets this program write
    NoSpace,             // the disk or the quota is full
    ReadOnlyMedium,      // the disk or the folder is mounted read-only
    NoPermission,        // the user may not read or write it
    NameTooLong,         // the name or the path is longer than the system allows
    Busy,                // in use by another program, or locked
    DeviceError,         // the disk failed to read or write
    UnsavableCharacters, // a text holds a character the file cannot hold
    ForeignLink,         // a link another user may have planted
    Other,
};

FileProblem problemOfSystemError(int error);

// Success, or the problem that stood in the way.
class [[nodiscard]] FileOutcome {
public:
    FileOutcome() = default;
    FileOutcome(FileProblem problem) : problem_(problem) {}

    explicit operator bool() const { return !problem_; }
    std::optional<FileProblem> problem() const { return problem_; }

private:
    std::optional<FileProblem> problem_;
};

} // namespace files
