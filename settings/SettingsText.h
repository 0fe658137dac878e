#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

// A real settings file holds six short keys; one far larger was not written by
// this program and is not read at all.
inline constexpr std::size_t maxSettingsFileBytes = 64 * 1024;
// No value the program writes is longer than a number of twips; a longer one
// is damage and is not parsed.
inline constexpr std::size_t maxStoredValueLength = 40;
// The section of the recent files and the file dialogs' folder, apart from
// the Registry keys, so that those keep their keys and values. Its values are
// paths, no longer than a path can be.
inline constexpr const char* recentSection = "RecentFiles";
inline constexpr std::size_t maxStoredPathLength = 4096;

// The text of the settings file, taken apart leniently: every good line is
// kept, every other one is left out and marks the file as damaged.
struct SettingsText {
    // Keys of the section "Registry" in their stored spelling, in file order;
    // texts in UTF-8.
    std::vector<std::pair<std::string, std::string>> registry;
    // Keys of the section recentSection, in the same form.
    std::vector<std::pair<std::string, std::string>> recent;
    // Good lines of any other section, with their headings, kept as they are.
    std::vector<std::string> otherLines;
    bool damaged = false;

    bool operator==(const SettingsText&) const = default;
};

SettingsText parseSettings(std::string_view bytes);
std::string formatSettings(const SettingsText& text);

} // namespace settings
