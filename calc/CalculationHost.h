#pragma once

#include "Overlaps.h"
#include "model/Options.h"

namespace calc {

// What the calculation needs from the window around it.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;

    virtual model::Options options() const = 0;
    // "Ошибка!" / "Ошибка. Неверно введен период." for a row, modal; the
    // answer is not used.
    virtual void showPeriodError(int row) = 0;
    // A pass has written the calendar total, the preferential total or both,
    // under the options it was run with.
    virtual void totalsRefreshed(const model::Options& options) = 0;
    // Marks the rows whose periods overlap, after every calculation pass.
    virtual void showOverlaps(const Overlaps& overlaps) = 0;
};

} // namespace calc
