#include "model/LanguageTexts.h"

#include "support/TextTables.h"

#include <gtest/gtest.h>

namespace {

// A member left out of a table is only a compiler warning, and a null text.
TEST(LanguageTexts, NoTextOfEitherLanguageOrOfTheFixedOnesIsEmptyOrMissing) {
    using Empty = std::vector<std::size_t>;
    EXPECT_EQ(emptyTexts<const char16_t*>(model::russianTexts), Empty{});
    EXPECT_EQ(emptyTexts<const char16_t*>(model::ukrainianTexts), Empty{});
    EXPECT_EQ(emptyTexts<const char16_t*>(model::fixedTexts), Empty{});
}

} // namespace
