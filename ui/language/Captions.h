#pragma once

#include "model/LanguageTexts.h"
#include "ui/window/Composition.h"

#include <optional>
#include <span>
#include <variant>

namespace ui {

// Where a caption of the language table goes.
struct WindowTitle {};
// A total field; written through the worksheet.
struct TotalText {
    model::Field total;
};
// The note marker Label5 of every row.
struct RowMarkers {};
// The tooltip of a row field (Text5, Text4) in every row.
struct RowTooltips {
    model::Field column;
};
using CaptionTarget =
    std::variant<WindowTitle, MenuItem, Panel, TotalText, RowMarkers, RowTooltips>;

struct Caption {
    CaptionTarget target;
    const char16_t* model::LanguageTexts::*text; // the caption in each language's table
};

// Every caption that a language sets, in the order it sets them.
std::span<const Caption> captionTable();

// The captions that name the enterprise type, Russian in either interface
// language; the language's own set replaces them when it is applied.
struct TypeCaption {
    std::optional<Panel> control; // none: the window caption
    const char16_t* civil;
    const char16_t* force;
};

std::span<const TypeCaption> enterpriseTypeCaptions();

} // namespace ui
