#pragma once

#include "model/YmdDuration.h"

// The duration of n days of 30-day months, normalised for every n, negative
// n included (years carries the sign): the tests' reference for the lengths
// the calculation gives.
inline model::YmdDuration fromDays(const model::Number& n) {
    model::YmdDuration d;
    d.years = model::floorOf(n / model::daysPerYear);
    const model::Number rest = n - model::daysPerYear * d.years;
    d.months = model::floorOf(rest / model::daysPerMonth);
    d.days = rest - model::daysPerMonth * d.months;
    return d;
}
