#pragma once

#include "Composition.h"
#include "Fonts.h"

#include <optional>
#include <span>

namespace ui {

// The two arrangements of the window, in twips and points. A layout sets the
// face (where given) and the size of a font and keeps its weight.

struct FontChange {
    std::optional<Face> face; // kept when absent
    double points;
};

// One row column; every row puts it at the same left edge, one row pitch
// below the row above.
struct RowPlace {
    model::Field column;
    int left;
    int width;
    int height;
};

// A heading, panel control or button.
struct ControlPlace {
    Panel control;
    int left;
    std::optional<int> top; // kept when absent
    int width;
    int height;
    FontChange font;
    const char16_t* caption; // nullptr: kept
};

struct Layout {
    std::span<const RowPlace> rowColumns;
    int firstRowTop;
    int rowPitch;
    FontChange rowFont;
    std::span<const ControlPlace> controls; // in the order they are placed
    int outerWidth;                         // frame, title and menu bar included
    int outerHeight;
};

// For 640 x 480 screens.
const Layout& compactLayout();
const Layout& standardLayout();

} // namespace ui
