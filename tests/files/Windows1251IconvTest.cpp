/*
 * Holds the two conversions of the code page against iconv, byte by byte: each byte is read by
 * both, and the character the library gives must turn back into the same byte.
 */
#include "files/format/Windows1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The C library's own table of the code page, one byte at a time.
std::optional<char16_t> libraryCharacter(iconv_t convert, unsigned char byte) {
    char in = static_cast<char>(byte);
    // iconv writes the two bytes of UTF-16LE straight into this unit, which gives the right value
    // on a little-endian machine.
    char16_t out = 0;
    char* inAt = &in;
    char* outAt = reinterpret_cast<char*>(&out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    if (iconv(convert, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return out;
}

TEST(Windows1251, AgreesWithTheCLibraryOnEveryByteBothWays) {
    const iconv_t convert = iconv_open("UTF-16LE", "CP1251");
    ASSERT_NE(convert, reinterpret_cast<iconv_t>(-1));
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto b = static_cast<unsigned char>(byte);
        if (const std::optional<char16_t> expected = libraryCharacter(convert, b)) {
            EXPECT_EQ(files::windows1251Character(b), *expected);
            EXPECT_EQ(files::windows1251Byte(*expected), b);
        } else {
            // Only 0x98 may have no character in the library; ours reads it as U+0098 and writes
            // it back.
            EXPECT_EQ(byte, 0x98);
            EXPECT_EQ(files::windows1251Character(b), u'\u0098');
            EXPECT_EQ(files::windows1251Byte(u'\u0098'), b);
        }
    }
    iconv_close(convert);
}

} // namespace
