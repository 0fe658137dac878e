#include "RowLineLayout.h"
#include "TextEncoding.h"
#include "WorksheetFileFormat.h"

namespace files {

namespace {

bool appendText(std::string& bytes, model::TextView text, model::Field field,
                MarkerCharacters markers = MarkerCharacters::Escaped) {
    const std::optional<std::string> encoded = encodeText(text, shapeOf(field), markers);
    if (encoded)
        bytes += *encoded;
    return encoded.has_value();
}

std::optional<std::string> rowLine(const model::Worksheet& sheet, int row,
                                   MarkerCharacters markers) {
    std::string line(1, quote);
    for (const RowLinePart& part : rowLineParts) {
        if (!appendText(line, sheet.text(part.field, row), part.field, markers))
            return std::nullopt;
        line += part.markerAfter;
    }
    line += quote;
    return line;
}

// The line as the older program wrote it wherever it reads back the same, so
// that such a file stays byte for byte what it was (the older reader takes a
// complete date from its fixed place, semicolons and all); the row's marker
// characters escaped where it would not.
std::optional<std::string> rowLine(const model::Worksheet& sheet, int row) {
    std::optional<std::string> line = rowLine(sheet, row, MarkerCharacters::AsTheyAre);
    const model::PeriodRow& texts = sheet.row(row);
    if (!line || readRowLine(*line) != WorksheetFileRow{texts.startDate, texts.endDate,
                                                        texts.coefficient, texts.note})
        line = rowLine(sheet, row, MarkerCharacters::Escaped);
    return line;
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
        const std::optional<std::string> line = rowLine(sheet, row);
        if (!line)
            return std::nullopt;
        bytes += *line;
        bytes += lineEnd;
    }
    return bytes;
}

} // namespace files
