#pragma once

#include <optional>

namespace files {

// The code page of worksheet files: one byte per character, ASCII below 0x80.
// Byte 0x98 stands for no character at all.
std::optional<unsigned char> windows1251Byte(char16_t c);

// Byte 0x98, and only it, reads as U+FFFD, so the clerk sees that something
// unreadable was there.
char16_t windows1251Character(unsigned char byte);

} // namespace files
