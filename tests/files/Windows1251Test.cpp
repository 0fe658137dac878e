/*
 * Checks that characters outside the code page, half a surrogate pair among them, get no byte.
 */
#include "files/format/Windows1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1251, HasNoByteForCharactersOutsideTheCodePage) {
    for (char16_t c : {u'\uFFFD', u'\u00E4', u'\u0100', u'\u0462', u'\uFFFF', u'\xD83D'})
        EXPECT_FALSE(files::windows1251Byte(c).has_value()) << static_cast<int>(c);
}

} // namespace
