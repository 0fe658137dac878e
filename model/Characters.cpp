/*
 * Counts and cuts text by whole characters, so that a surrogate pair is never split; an unpaired
 * half counts as one character.
 */
#include "Characters.h"

namespace model {

namespace {

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

std::size_t unitsOfCharacterAt(TextView text, std::size_t i) {
    return isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]) ? 2 : 1;
}

// Where the character with index n begins, or the end of the text.
std::size_t offsetOfCharacter(TextView text, std::size_t n) {
    std::size_t i = 0;
    for (; n > 0 && i < text.size(); --n)
        i += unitsOfCharacterAt(text, i);
    // At most text.size(), even for a larger n, so the substr calls below stay in range.
    return i;
}

} // namespace

std::size_t characterCount(TextView text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += unitsOfCharacterAt(text, i))
        ++count;
    return count;
}

TextView characters(TextView text, std::size_t first, std::size_t count) {
    const TextView rest = text.substr(offsetOfCharacter(text, first));
    // The count is measured from rest: in "a", pair, "b", first 1 and count 1 give both units of
    // the pair.
    return rest.substr(0, offsetOfCharacter(rest, count));
}

} // namespace model
