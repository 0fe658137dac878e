#include "settings/SettingsText.h"
#include "settings/StoredNumber.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

// Any settings file is taken apart into short values that each read as a
// number or not at once, and what the store writes back reads as the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ui::SettingsText text =
        ui::parseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : text.registry) {
        if (value.size() > ui::maxStoredValueLength)
            std::abort();
        (void)ui::storedNumber(QString::fromStdString(value));
    }
    const ui::SettingsText again = ui::parseSettings(ui::formatSettings(text));
    if (again.damaged || again.registry != text.registry || again.recent != text.recent ||
        again.otherLines != text.otherLines)
        std::abort();
    return 0;
}
