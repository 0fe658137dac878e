/*
 * Finds what would make the encoder refuse a worksheet. The name and then each row's texts, in the
 * order of the row line, go through the same canSave and encodeText rules the encoder uses. All of
 * them add to one list, so the order of the calls decides which place is reported for a repeated
 * character.
 */
#include "UnsavableCharacters.h"

#include "RowLineLayout.h"
#include "TextEncoding.h"
#include "Windows1251.h"

#include <algorithm>

namespace files {

namespace {

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Each character once, with the first text that holds it.
void add(std::vector<UnsavableCharacter>& found, char32_t character, model::Field field, int row) {
    const bool listed = std::any_of(found.begin(), found.end(), [character](const auto& u) {
        return u.character == character;
    });
    if (!listed)
        found.push_back({character, field, row});
}

void collect(std::vector<UnsavableCharacter>& found, const model::Worksheet& sheet,
             model::Field field, int row) {
    const model::Text& text = sheet.text(field, row);
    bool eachCanBeSaved = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (canSave(text[i], shapeOf(field)))
            continue;
        // Once a character is refused, encodeText fails for that reason alone, so its failure must
        // no longer be blamed on the placeholder below.
        eachCanBeSaved = false;
        char32_t character = text[i];
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Both halves are reported as one character: 0xD83D 0xDE00 gives 0x10000 + 0xF400 +
            // 0x200 = 0x1F600. An unpaired half keeps its own value.
            character = 0x10000 + ((character - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        add(found, character, field, row);
    }
    // Every character has its byte, yet the placeholder among them would read
    // back as an escape.
    if (eachCanBeSaved && text.find(undefinedBytePlaceholder) != model::Text::npos &&
        !encodeText(text, shapeOf(field)))
        add(found, undefinedBytePlaceholder, field, row);
}

} // namespace

std::vector<UnsavableCharacter> findUnsavableCharacters(const model::Worksheet& sheet) {
    std::vector<UnsavableCharacter> found;
    collect(found, sheet, model::Field::EmployeeName, 0);
    for (int row = 0; row < model::Worksheet::rowCount; ++row)
        for (const RowLinePart& part : rowLineParts)
            collect(found, sheet, part.field, row);
    return found;
}

} // namespace files
