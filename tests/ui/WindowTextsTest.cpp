#include "ui/language/WindowTexts.h"

#include "support/TextTables.h"
#include "ui/language/FixedTexts.h"

#include <gtest/gtest.h>

namespace {

// A member left out of a table is only a compiler warning, and a null text.
TEST(WindowTexts, NoTextOfEitherLanguageOrOfTheFixedOnesIsEmptyOrMissing) {
    using Empty = std::vector<std::size_t>;
    EXPECT_EQ(emptyTexts<const char16_t*>(ui::russianWindowTexts), Empty{});
    EXPECT_EQ(emptyTexts<const char16_t*>(ui::ukrainianWindowTexts), Empty{});
    EXPECT_EQ(emptyTexts<const char16_t*>(ui::fixedTexts), Empty{});
}

} // namespace
