#include "settings/SettingsText.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Lines of other sections and keys before any heading stay; quotes keep blanks.
TEST(SettingsText, WritesBackWhatItDoesNotUse) {
    const settings::SettingsText text = settings::parseSettings(
        "top=1\r\n[Registry]\r\nLang=\" 1\"\r\n; note\r\n[Other]\r\na = b\r\n");
    EXPECT_FALSE(text.damaged);
    using Keys = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(text.registry, (Keys{{"Lang", " 1"}}));
    const std::string written = settings::formatSettings(text);
    EXPECT_EQ(written, "[Registry]\nLang=\" 1\"\n[General]\ntop=1\n[Other]\na = b\n");
    EXPECT_EQ(settings::parseSettings(written), text);
}

// The recent files' section holds paths, far longer than any Registry value,
// and is written after the Registry keys, which keep their place and form.
TEST(SettingsText, TheRecentFilesSectionHoldsLongPaths) {
    const std::string path = "/home/clerk/" + std::string(300, 'x') + ".pzm";
    const settings::SettingsText text = settings::parseSettings(
        "[RecentFiles]\nFile1=" + path + "\nFile2=" + std::string(5000, 'y') +
        "\n[Registry]\nkof05=1\nLang=" + std::string(41, '1') + "\n");
    EXPECT_TRUE(text.damaged); // the path beyond any path's length, and the long Lang
    using Keys = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(text.registry, (Keys{{"kof05", "1"}}));
    EXPECT_EQ(text.recent, (Keys{{"File1", path}}));
    const std::string written = settings::formatSettings(text);
    EXPECT_EQ(written, "[Registry]\nkof05=1\n[RecentFiles]\nFile1=" + path + "\n");
    EXPECT_EQ(settings::parseSettings(written),
              (settings::SettingsText{text.registry, text.recent, {}, false}));
}

struct ParseCase {
    const char* name;
    std::string bytes;
    bool damaged;
    const char* xpol; // as read, "-" when absent
};

// The edges of what counts as damage.
TEST(SettingsText, ReadsWhatTheProgramAndEditorsWriteAndNoMore) {
    const std::string forty(settings::maxStoredValueLength, '7');
    const ParseCase cases[] = {
        {"a value of the longest length", "[Registry]\nXPol=" + forty + "\n", false, forty.c_str()},
        {"a value one longer", "[Registry]\nXPol=" + forty + "7\n", true, "-"},
        {"a byte-order mark an editor put first", "\xEF\xBB\xBF[Registry]\r\nXPol=3000\r\n", false,
         "3000"},
    };
    for (const ParseCase& c : cases) {
        const settings::SettingsText text = settings::parseSettings(c.bytes);
        EXPECT_EQ(text.damaged, c.damaged) << c.name;
        EXPECT_TRUE(text.otherLines.empty()) << c.name;
        const auto xpol = std::find_if(text.registry.begin(), text.registry.end(),
                                       [](const auto& entry) { return entry.first == "XPol"; });
        EXPECT_EQ(xpol == text.registry.end() ? "-" : xpol->second, c.xpol) << c.name;
    }
}

} // namespace
