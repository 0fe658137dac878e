#include "ui/SettingsText.h"

#include <gtest/gtest.h>

namespace {

// Lines of other sections and keys before any heading stay; quotes keep blanks.
TEST(SettingsText, WritesBackWhatItDoesNotUse) {
    const ui::SettingsText text =
        ui::parseSettings("top=1\r\n[Registry]\r\nLang=\" 1\"\r\n; note\r\n[Other]\r\na = b\r\n");
    EXPECT_FALSE(text.damaged);
    using Keys = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(text.registry, (Keys{{"Lang", " 1"}}));
    const std::string written = ui::formatSettings(text);
    EXPECT_EQ(written, "[Registry]\nLang=\" 1\"\n[General]\ntop=1\n[Other]\na = b\n");
    EXPECT_EQ(ui::parseSettings(written), text);
}

} // namespace
