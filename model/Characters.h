#pragma once

#include "Text.h"

#include <algorithm>

namespace model {

// Lengths and positions of field texts count characters, not UTF-16 units: a
// character outside the Basic Multilingual Plane (a surrogate pair) counts
// once, and no cut or slice separates its two halves. A lone surrogate counts
// as a character of its own. Inline: the totals read every result text by
// position on each refresh.

namespace detail {

constexpr bool holdsSurrogate(TextView text) {
    for (char16_t c : text)
        if ((c & 0xF800) == 0xD800)
            return true;
    return false;
}

constexpr bool startsPair(TextView text, std::size_t i) {
    return text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
           text[i + 1] <= 0xDFFF;
}

// Where the character with index n begins, or the end of the text.
constexpr std::size_t offsetOfCharacter(TextView text, std::size_t n) {
    std::size_t i = 0;
    for (; n > 0 && i < text.size(); --n)
        i += startsPair(text, i) ? 2 : 1;
    return std::min(i, text.size());
}

} // namespace detail

constexpr std::size_t characterCount(TextView text) {
    if (!detail::holdsSurrogate(text))
        return text.size();
    std::size_t count = text.size();
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (detail::startsPair(text, i))
            --count, ++i;
    return count;
}

// Slices of one text by character positions, counted from 0. One look for
// surrogates serves every slice: without any, characters are units.
class CharacterSlices {
public:
    explicit constexpr CharacterSlices(TextView text)
        : text_(text), plain_(!detail::holdsSurrogate(text)) {}

    // The characters first to first + count - 1, or fewer where the text ends.
    constexpr TextView operator()(std::size_t first, std::size_t count) const {
        if (plain_)
            return first < text_.size() ? text_.substr(first, count) : TextView{};
        const TextView rest = text_.substr(detail::offsetOfCharacter(text_, first));
        return rest.substr(0, detail::offsetOfCharacter(rest, count));
    }

private:
    TextView text_;
    bool plain_;
};

constexpr TextView characters(TextView text, std::size_t first, std::size_t count) {
    return CharacterSlices(text)(first, count);
}

} // namespace model
