#include "WorksheetFile.h"

#include "ReplaceFile.h"

#include <QFile>

namespace files {

FileOutcome writeWorksheetFile(const QString& path, const model::Worksheet& sheet) {
    const std::optional<std::string> bytes = encodeWorksheetFile(sheet);
    if (!bytes)
        return FileProblem::UnsavableCharacters;
    return replaceFile(path, *bytes);
}

std::variant<WorksheetFileContent, FileProblem> readWorksheetFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileProblem::NotFound;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileProblem::DeviceError;
    return decodeWorksheetFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace files
