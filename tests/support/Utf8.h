/*
 * Encodes UTF-16 units as one to four UTF-8 bytes, joining a surrogate pair into one character
 * first and never rejecting input; empty text gives an empty string.
 */
#pragma once

#include "model/Text.h"

#include <string>

// Readable failure messages for UTF-16 texts; a lone surrogate is written as
// the three bytes of its unit.
inline std::string utf8(model::TextView text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // The increment consumes the low surrogate. For D83D DE00 the sum is 10000 + F400 +
            // 200 = 1F600 in hexadecimal, written as F0 9F 98 80.
            const char32_t p = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[++i] - 0xDC00);
            out += static_cast<char>(0xF0 | (p >> 18));
            out += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (p & 0x3F));
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // An unpaired D800 lands here and becomes ED A0 80.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
