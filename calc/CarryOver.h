#pragma once

#include "model/Number.h"

namespace calc {

// "While v >= unit, subtract unit and carry one", as division and remainder:
// a value below the unit, a negative one included, stays as it is. Gives
// what was carried.
inline model::Number carryOver(model::Number& v, int unit) {
    if (v < unit)
        return model::Number(0);
    model::Number carried = model::floorOf(v / unit);
    v -= carried * unit;
    return carried;
}

} // namespace calc
