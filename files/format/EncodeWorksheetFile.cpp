#include "RowLineLayout.h"
#include "TextEncoding.h"
#include "WorksheetFileFormat.h"

namespace files {

namespace {

bool appendText(std::string& bytes, model::TextView text, model::Field field) {
    const std::optional<std::string> encoded = encodeText(text, shapeOf(field));
    if (encoded)
        bytes += *encoded;
    return encoded.has_value();
}

} // namespace

std::optional<std::string> encodeWorksheetFile(const model::Worksheet& sheet) {
    std::string bytes;
    bytes += quote;
    if (!appendText(bytes, sheet.employeeName(), model::Field::EmployeeName))
        return std::nullopt;
    bytes += quote;
    bytes += lineEnd;
    for (int row = 0; row < model::Worksheet::rowCount; ++row) {
        bytes += quote;
        for (const RowLinePart& part : rowLineParts) {
            if (!appendText(bytes, sheet.text(part.field, row), part.field))
                return std::nullopt;
            bytes += part.markerAfter;
        }
        bytes += quote;
        bytes += lineEnd;
    }
    return bytes;
}

} // namespace files
