#pragma once

#include "model/LanguageTexts.h"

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
    const char16_t* model::LanguageTexts::*text; // the caption in each language's table
};

// Every caption that a language sets, in the order it sets them.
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
