#include "model/ProgramTexts.h"

#include "support/TextTables.h"

#include <gtest/gtest.h>

namespace {

// A member left out of a table is only a compiler warning, and a null text.
TEST(ProgramTexts, NoTextOfEitherLanguageIsEmptyOrMissing) {
    using Empty = std::vector<std::size_t>;
    EXPECT_EQ(emptyTexts<const char16_t*>(model::russianProgramTexts), Empty{});
    EXPECT_EQ(emptyTexts<const char16_t*>(model::ukrainianProgramTexts), Empty{});
}

} // namespace
