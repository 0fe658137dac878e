#pragma once

#include <QColor>
#include <Qt>

namespace ui {

// The kinds of mark a row field can carry.
enum class MarkKind {
    Mistyped, // a date or coefficient that is almost certainly a slip
    Overlap,  // a result whose period overlaps another row's
};

// How a marked field stands out: a border of its own colour, width and line,
// so that the mark does not rest on its colour alone.
struct MarkStyle {
    MarkKind kind;
    int red;
    int green;
    int blue;
    int widthPixels;
    Qt::PenStyle line;

    QColor colour() const { return QColor(red, green, blue); }
};

inline constexpr MarkStyle markStyles[] = {
    {MarkKind::Mistyped, 215, 120, 0, 2, Qt::DashLine},
    {MarkKind::Overlap, 160, 0, 0, 2, Qt::DashLine},
};

constexpr const MarkStyle& markStyle(MarkKind kind) {
    for (const MarkStyle& style : markStyles)
        if (style.kind == kind)
            return style;
    return markStyles[0];
}

} // namespace ui
