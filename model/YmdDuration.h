#pragma once

#include "Number.h"
#include "Text.h"

namespace model {

// A length of service under the 30-day month and the 12-month year. The parts
// are whole in ordinary use; a date field with a "." in it makes fractions,
// which stay exact.
struct YmdDuration {
    Number years{0};
    Number months{0};
    Number days{0};

    friend bool operator==(const YmdDuration&, const YmdDuration&) = default;
};

inline constexpr int daysPerMonth = 30;
inline constexpr int monthsPerYear = 12;
inline constexpr int daysPerYear = daysPerMonth * monthsPerYear;

Number toDays(const YmdDuration& d);

// Years "-" months "-" days, each part padded with one "0" to two characters.
Text formatDuration(const YmdDuration& d);

// The number text of one part: its exact decimal form, one "0" in front when
// shorter than two characters (5 -> 05, -1 -> -1, 0.5 -> 0.5).
Text paddedNumberText(const Number& v);

// Reads the parts at the fixed positions 1-2, 4-5 and 7-8; missing
// positions read as empty.
YmdDuration readResultText(TextView text);

} // namespace model
