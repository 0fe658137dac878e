/*
 * Checks how stored text for the on/off options, the enterprise type and the interface language
 * turns into program state. Each table row gets a fresh MemorySettings, so no row can depend on
 * the one before it. The row's raw text goes straight into the store's values map, the restoring
 * function runs, and its result is compared; for the on/off options and the enterprise type the
 * text left in the map is compared too. A store that fails is tested apart, through its failing
 * flag.
 */
#include "settings/StoredOptions.h"

#include "support/MemorySettings.h"

#include <gtest/gtest.h>

using model::EnterpriseType;
using model::UiLanguage;

namespace {

std::optional<QString> storedText(const MemorySettings& settings, const char* key) {
    // The map's value() gives an empty string for a missing key too, so only this check tells an
    // absent key from an empty one.
    if (!settings.values.contains(key))
        return std::nullopt;
    return settings.values.value(key);
}

} // namespace

TEST(StoredOptionsTest, AnOnOffValueReplaysAsTheLoadsStepsAndItsToggle) {
    struct Case {
        const char* stored; // nullptr: absent
        bool markBefore;    // the composition's mark
        bool markAfter;
        const char* written;
    };
    // With 2 stored the result depends on the mark before: false ends true and writes 1, true ends
    // false and writes 0.
    const Case cases[] = {
        {"1", false, true, "1"},     {"1", true, true, "1"},
        {"0", true, false, "0"},     {" 0 ", false, false, "0"},
        {"2", false, true, "1"},     {"2", true, false, "0"}, // neither step: inverted
        {"abc", true, false, "0"},   {"", false, false, "0"}, // both steps: ends off
        {nullptr, true, false, "0"}, // an absent key reads as the empty text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.stored ? c.stored : "(absent)") << " over " << c.markBefore);
        MemorySettings settings;
        if (c.stored)
            settings.values.insert("kof05", c.stored);
        EXPECT_EQ(settings::restoreOnOff(settings, settings::SettingsKey::Kof05, c.markBefore),
                  c.markAfter);
        EXPECT_EQ(storedText(settings, "kof05"), QString(c.written));
    }
}

TEST(StoredOptionsTest, AnUnreadableStoreLeavesEveryOptionAsComposedAndWritesNothing) {
    MemorySettings settings;
    settings.failing = true;
    // Both starting marks are tried, since a fixed default would pass one of them.
    EXPECT_TRUE(settings::restoreOnOff(settings, settings::SettingsKey::Dayout, true));
    EXPECT_FALSE(settings::restoreOnOff(settings, settings::SettingsKey::Dayout, false));
    EXPECT_EQ(settings::restoreEnterpriseType(settings, std::nullopt), EnterpriseType::Civil);
    EXPECT_TRUE(settings::storedLanguageSteps(settings).empty());
    EXPECT_EQ(settings.writes, 0);
}

TEST(StoredOptionsTest, TheEnterpriseTypeIsForceOnlyForZeroAndOnlyEmptyIsWrittenOver) {
    struct Case {
        const char* stored;
        EnterpriseType type;
        const char* written;
    };
    const Case cases[] = {
        {"0", EnterpriseType::Force, "0"}, {"0.0", EnterpriseType::Force, "0.0"},
        {"1", EnterpriseType::Civil, "1"}, {"", EnterpriseType::Civil, "1"},
        {"x", EnterpriseType::Civil, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MemorySettings settings;
        settings.values.insert("tippredpr", c.stored);
        // The text is passed in besides being stored. 0.0 counts as zero yet stays 0.0 in the
        // store, so a usable value is not rewritten in another form.
        EXPECT_EQ(settings::restoreEnterpriseType(settings, QString(c.stored)), c.type);
        EXPECT_EQ(storedText(settings, "tippredpr"), QString(c.written));
    }
}

TEST(StoredOptionsTest, TheStoredLanguageGivesTheLoadsSwitchesInOrder) {
    struct Case {
        const char* stored; // nullptr: absent
        std::vector<UiLanguage> steps;
    };
    const Case cases[] = {
        {"1", {UiLanguage::Ukrainian}},
        {"0", {UiLanguage::Russian}},
        {"uk", {UiLanguage::Ukrainian, UiLanguage::Russian}},
        {"2", {}},
        {nullptr, {UiLanguage::Ukrainian, UiLanguage::Russian}}, // the empty default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        MemorySettings settings;
        if (c.stored)
            settings.values.insert("lang", c.stored);
        // Vector equality checks the order as well: for uk the Russian switch must come second.
        EXPECT_EQ(settings::storedLanguageSteps(settings), c.steps);
    }
}
