#pragma once

#include "WindowTexts.h"
#include "ui/window/Composition.h"

#include <span>
#include <variant>

namespace ui {

// Where a caption of the language table goes. The window's own caption is
// not among them: worksheet::windowCaption gives it.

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
using CaptionTarget = std::variant<MenuItem, Panel, TotalText, RowMarkers, RowTooltips>;

struct Caption {
    CaptionTarget target;
    const char16_t* WindowTexts::*text; // the caption in each language's table
};

// Every caption that a language sets after the window's, in the order it
// sets them.
std::span<const Caption> captionTable();

// The captions that name the enterprise type, Russian in either interface
// language; the language's own set replaces them when it is applied. The
// window's caption changes with them: a civil institution's own, else the
// Russian window caption.
struct TypeCaption {
    Panel control;
    const char16_t* civil;
    const char16_t* force;
};

std::span<const TypeCaption> enterpriseTypeCaptions();

} // namespace ui
