#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"
#include "model/YmdDuration.h"

#include <array>

namespace calc {

// Adds the result texts of all 30 rows (CalendarResult or PreferentialResult)
// part by part, then carries days into months and months into years. Years
// are never carried; negative sums stay as they are.
model::YmdDuration sumResults(const model::Worksheet& sheet, model::Field resultField);

// sumResults for a calculation that sums after every keystroke: a row's
// result text is read again only when it changed, and the running sum
// follows it by the difference, which exact numbers keep exact.
class KeptSum {
public:
    explicit KeptSum(model::Field resultField) : field_(resultField) {}

    model::YmdDuration run(const model::Worksheet& sheet);

private:
    model::Field field_;
    std::array<model::Text, model::Worksheet::rowCount> texts_;
    std::array<model::YmdDuration, model::Worksheet::rowCount> parts_;
    model::YmdDuration sum_; // not carried
};

// The total in words of the interface language.
model::Text totalText(const model::YmdDuration& total, model::UiLanguage language);

} // namespace calc
