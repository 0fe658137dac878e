#pragma once

#include "model/Options.h"

#include <span>

namespace ui {

// Where a caption of the language table goes.
enum class Target {
    Window,     // the window caption
    MenuItem,   // a menu item or submenu, by its name
    Control,    // a label or button, by its name
    TotalField, // a total field; written through the worksheet
    RowMarker,  // the note marker Label5 of every row
    RowTooltip, // the tooltip of a row field (Text5, Text4) in every row
};

struct Caption {
    Target target;
    const char* name;
    const char16_t* russian;
    const char16_t* ukrainian;
};

// Every text that a language sets, in the order it sets them. The Ukrainian
// texts use the Latin i, I and C (U+0069, U+0049, U+0043) where they are
// written so; the Cyrillic і (U+0456) and ї (U+0457) appear only in "Опцiї",
// "Ведення iнтервалів", "днів" and "Пільговий".
std::span<const Caption> captionTable();

// The captions that name the enterprise type, Russian in either interface
// language; the language's own set replaces them when it is applied.
struct TypeCaption {
    const char* name;
    const char16_t* civil;
    const char16_t* force;
};

std::span<const TypeCaption> enterpriseTypeCaptions();

} // namespace ui
