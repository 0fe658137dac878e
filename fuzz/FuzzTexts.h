#pragma once

#include "files/format/Windows1251.h"
#include "model/Text.h"

#include <fuzzer/FuzzedDataProvider.h>

// A text as a file or the keyboard gives it: each byte one windows-1251
// character, so digits, signs, points and Cyrillic letters all come often.
inline model::Text textOf(std::string_view bytes) {
    model::Text text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += files::windows1251Character(static_cast<unsigned char>(byte));
    return text;
}

inline model::Text nextText(FuzzedDataProvider& input) {
    return textOf(input.ConsumeRandomLengthString());
}
