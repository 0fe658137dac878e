#include "FuzzTexts.h"
#include "model/ReadLeadingNumber.h"

#include <cstdint>
#include <cstdlib>

// Any text reads as a number at once, and reading stops at the first
// character that cannot continue it, so a letter after the text changes nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const model::Text text = textOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const model::Number number = model::readLeadingNumber(text);
    if (model::readLeadingNumber(text + u"ж") != number)
        std::abort();
    return 0;
}
