#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"
#include "model/YmdDuration.h"

namespace calc {

// Adds the result texts of all 30 rows (CalendarResult or PreferentialResult)
// part by part, then carries days into months and months into years. Years
// are never carried; negative sums stay as they are.
model::YmdDuration sumResults(const model::Worksheet& sheet, model::Field resultField);

// The total in words of the interface language.
model::Text totalText(const model::YmdDuration& total, model::UiLanguage language);

} // namespace calc
