#include "files/format/TextEncoding.h"
#include "files/format/WorksheetFileFormat.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A name or note read from any bytes, once saved, holds no line break of its
// own and reads back the same.
void checkSavedAgain(const model::Text& text) {
    const std::optional<std::string> bytes = files::encodeText(text, files::TextShape::MultiLine);
    if (!bytes)
        return;
    if (bytes->find_first_of("\r\n") != std::string::npos)
        std::abort();
    if (files::decodeText(*bytes, files::TextShape::MultiLine) != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const files::WorksheetFileContent content =
        files::decodeWorksheetFile(std::string_view(reinterpret_cast<const char*>(data), size));
    checkSavedAgain(content.employeeName);
    for (const files::WorksheetFileRow& row : content.rows)
        checkSavedAgain(row.note);
    return 0;
}
