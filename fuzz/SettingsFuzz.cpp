#include "settings/SettingsText.h"
#include "settings/StoredNumber.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

// Any settings file is taken apart into short values that each read as a
// number or not at once, and what the store writes back reads as the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const settings::SettingsText text =
        settings::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : text.registry) {
        if (value.size() > settings::maxStoredValueLength)
            std::abort();
        (void)settings::storedNumber(QString::fromStdString(value));
    }
    const settings::SettingsText again = settings::parseSettings(settings::formatSettings(text));
    if (again.damaged || again.registry != text.registry || again.recent != text.recent ||
        again.otherLines != text.otherLines)
        std::abort();
    return 0;
}
