#pragma once

#include "ui/window/Composition.h"

#include <ostream>

// Ids in a failing assertion read as the controls' and menu items' names.
namespace ui {

inline std::ostream& operator<<(std::ostream& out, MenuItem item) {
    return out << menuTree()[static_cast<std::size_t>(item)].name;
}

inline std::ostream& operator<<(std::ostream& out, Panel control) {
    return out << panelControl(control).name;
}

} // namespace ui

namespace model {

inline std::ostream& operator<<(std::ostream& out, Field field) {
    return isRowField(field) ? out << ui::rowColumn(field).name : out << static_cast<int>(field);
}

} // namespace model
