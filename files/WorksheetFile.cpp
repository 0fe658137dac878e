/*
 * Joins the worksheet format to the disk: a save encodes and measures the whole content before
 * replaceFile runs, and a read passes the same size limit along before decoding.
 */
#include "WorksheetFile.h"

#include "ReadFile.h"
#include "ReplaceFile.h"

namespace files {

FileOutcome writeWorksheetFile(const QString& path, const model::Worksheet& sheet) {
    const std::optional<std::string> bytes = encodeWorksheetFile(sheet);
    if (!bytes)
        return FileProblem::UnsavableCharacters;
    // Exactly maxWorksheetFileBytes is still accepted; one byte more is refused before replaceFile
    // is called.
    if (bytes->size() > maxWorksheetFileBytes)
        return FileProblem::TooLarge;
    return replaceFile(path, *bytes);
}

std::variant<WorksheetFileContent, FileProblem> readWorksheetFile(const QString& path) {
    std::variant<std::string, FileProblem> bytes = readRegularFile(path, maxWorksheetFileBytes);
    if (const auto* problem = std::get_if<FileProblem>(&bytes))
        return *problem;
    return decodeWorksheetFile(std::get<std::string>(bytes));
}

} // namespace files
