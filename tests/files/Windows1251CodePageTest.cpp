#include "files/format/Windows1251.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

constexpr UINT codePage = 1251;

// Windows' own table of the code page, one byte at a time; nullopt for a byte
// it holds no character for.
std::optional<char16_t> windowsCharacter(unsigned char byte) {
    const char in = static_cast<char>(byte);
    wchar_t out = 0;
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &in, 1, &out, 1) != 1)
        return std::nullopt;
    return static_cast<char16_t>(out);
}

// Windows' byte for a character, with no look-alike put in its place.
std::optional<unsigned char> windowsByte(char16_t c) {
    const wchar_t in = static_cast<wchar_t>(c);
    char out = 0;
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &in, 1, &out, 1, nullptr,
                            &usedDefault) != 1 ||
        usedDefault)
        return std::nullopt;
    return static_cast<unsigned char>(out);
}

TEST(Windows1251, ReadsEveryByteAsWindowsDoes) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const auto b = static_cast<unsigned char>(byte);
        if (const std::optional<char16_t> expected = windowsCharacter(b))
            EXPECT_EQ(files::windows1251Character(b), *expected);
        else
            EXPECT_EQ(byte, 0x98);
    }
}

// Every UTF-16 unit: the file takes exactly the characters Windows can write
// in the code page, each as Windows' byte.
TEST(Windows1251, WritesEveryCharacterAsWindowsDoes) {
    int writable = 0;
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        const auto c = static_cast<char16_t>(unit);
        if (c >= 0xD800 && c <= 0xDFFF)
            continue; // half a character: a file never gets one alone
        const std::optional<unsigned char> ours = files::windows1251Byte(c);
        if (c == u'\u0098') {
            // The placeholder of the byte that has no character.
            EXPECT_EQ(ours, std::optional<unsigned char>(0x98));
            continue;
        }
        EXPECT_EQ(ours, windowsByte(c)) << "U+" << std::hex << unit;
        writable += ours.has_value();
    }
    EXPECT_EQ(writable, 255);
}

} // namespace
