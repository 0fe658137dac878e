#pragma once

#include "model/DateText.h"
#include "model/YmdDuration.h"

namespace calc {

// The day-borrowing subtraction of two dates in the 30-day reckoning, with
// the day of dismissal added when dayout is on.
model::YmdDuration calendarLength(const model::DateFields& start, const model::DateFields& end,
                                  bool dayout);

enum class Method { Integer, Tenths, DayCount };

// Whole k: integer; one decimal (canonical text of 3 characters): tenths;
// anything else: day count.
Method methodFor(const model::Number& k);

model::YmdDuration preferentialLength(Method method, const model::Number& k,
                                      const model::DateFields& start, const model::DateFields& end,
                                      bool dayout);

// The integer and tenths methods report a reversed period (negative years);
// the day-count method never does.
bool reportsReversedPeriod(Method method);

// Applies the study cap of 900 days to a result of a 0.5 coefficient.
model::YmdDuration capStudy(const model::YmdDuration& d);

} // namespace calc
