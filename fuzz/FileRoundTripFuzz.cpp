#include "files/format/WorksheetFileFormat.h"

#include <cstdint>
#include <cstdlib>

namespace {

using model::Field;

// The worksheet the open command makes of a file.
model::Worksheet sheetOf(const files::WorksheetFileContent& content) {
    model::Worksheet sheet;
    sheet.setText(Field::EmployeeName, content.employeeName);
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const files::WorksheetFileRow& row = content.rows[static_cast<std::size_t>(i)];
        sheet.setText(Field::Note, i, row.note);
        sheet.setText(Field::StartDate, i, row.startDate);
        sheet.setText(Field::EndDate, i, row.endDate);
        sheet.setText(Field::Coefficient, i, row.coefficient);
    }
    return sheet;
}

constexpr Field singleLineFields[] = {Field::StartDate, Field::EndDate, Field::Coefficient};

// The markers are made of semicolons, stars and dashes. A complete date stands
// at its fixed place, so it may hold semicolons; otherwise the format has no way
// to write a semicolon into a date or coefficient, nor a star anywhere in them:
// with the marker beside it, such a text can read as a marker, and its row
// cannot come back.
bool markersCanBeFound(const model::Worksheet& sheet, int row) {
    for (const Field f : singleLineFields) {
        const model::Text& text = sheet.text(f, row);
        const bool completeDate = f != Field::Coefficient && text.size() == 10;
        if (text.find(u'*') != model::Text::npos ||
            (!completeDate && text.find(u';') != model::Text::npos))
            return false;
    }
    return true;
}

bool sameTexts(const model::Worksheet& a, const model::Worksheet& b) {
    if (a.employeeName() != b.employeeName())
        return false;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        if (!markersCanBeFound(a, i))
            continue;
        for (const Field f : singleLineFields)
            if (a.text(f, i) != b.text(f, i))
                return false;
        if (a.text(Field::Note, i) != b.text(Field::Note, i))
            return false;
    }
    return true;
}

} // namespace

// Any file, once opened and saved, reads back as the same worksheet (but for
// rows with a marker character in a date or coefficient) and saves to the same
// bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const model::Worksheet opened = sheetOf(
        files::decodeWorksheetFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    const std::optional<std::string> saved = files::encodeWorksheetFile(opened);
    if (!saved)
        return 0; // holds a character the file cannot hold: the save refuses it
    const model::Worksheet reopened = sheetOf(files::decodeWorksheetFile(*saved));
    if (!sameTexts(opened, reopened))
        std::abort();
    bool everyRowComesBack = true;
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        everyRowComesBack = everyRowComesBack && markersCanBeFound(opened, i);
    if (everyRowComesBack && files::encodeWorksheetFile(reopened) != saved)
        std::abort();
    return 0;
}
