#include "files/format/WorksheetFileFormat.h"
#include "tests/support/OpenedSheet.h"

#include <cstdint>
#include <cstdlib>

namespace {

using model::Field;

constexpr Field singleLineFields[] = {Field::StartDate, Field::EndDate, Field::Coefficient};

bool sameTexts(const model::Worksheet& a, const model::Worksheet& b) {
    if (a.employeeName() != b.employeeName())
        return false;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        for (const Field f : singleLineFields)
            if (a.text(f, i) != b.text(f, i))
                return false;
        if (a.text(Field::Note, i) != b.text(Field::Note, i))
            return false;
    }
    return true;
}

} // namespace

// Any file, once opened and saved, reads back as the same worksheet and saves
// to the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const model::Worksheet opened = sheetOf(
        files::decodeWorksheetFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    const std::optional<std::string> saved = files::encodeWorksheetFile(opened);
    if (!saved)
        return 0; // holds a character the file cannot hold: the save refuses it
    const model::Worksheet reopened = sheetOf(files::decodeWorksheetFile(*saved));
    if (!sameTexts(opened, reopened))
        std::abort();
    if (files::encodeWorksheetFile(reopened) != saved)
        std::abort();
    return 0;
}
