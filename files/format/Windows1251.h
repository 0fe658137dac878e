#pragma once

#include <optional>

namespace files {

// The code page of worksheet files: one byte per character, ASCII below 0x80.
// Byte 0x98 stands for no character at all; it reads as the placeholder
// U+0098, as web browsers read it, which writes back as the same byte.
inline constexpr char16_t undefinedBytePlaceholder = u'\u0098';
std::optional<unsigned char> windows1251Byte(char16_t c);
char16_t windows1251Character(unsigned char byte);

} // namespace files
