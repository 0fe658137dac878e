#pragma once

#include <QFont>

namespace ui {

// The faces the window was drawn for; each maps to the nearest face of its
// kind that the system has.
enum class Face { MsSansSerif, MsSerif, CourierNew };

struct FontSpec {
    Face face;
    double points;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

QFont makeFont(const FontSpec& wanted);

} // namespace ui
