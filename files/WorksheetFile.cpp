#include "WorksheetFile.h"

#include <QFile>
#include <QSaveFile>

namespace files {

bool writeWorksheetFile(const QString& path, const model::Worksheet& sheet) {
    const std::optional<std::string> bytes = encodeWorksheetFile(sheet);
    if (!bytes)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(bytes->size());
    if (file.write(bytes->data(), size) != size)
        return false;
    return file.commit();
}

std::optional<WorksheetFileContent> readWorksheetFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return decodeWorksheetFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace files
