#pragma once

#include "ReportSteps.h"
#include "model/Options.h"
#include "model/Worksheet.h"

namespace print {

// The whole print job for the worksheet as the window shows it: the period
// table in period entry, the interval list in interval entry, with the fixed
// texts of the interface language. Reads the texts only; changes nothing.
Report buildReport(const model::Worksheet& sheet, model::InputMode mode,
                   model::UiLanguage language);

// How many periods (or intervals) the report lists.
int printedRowCount(const model::Worksheet& sheet, model::InputMode mode);

} // namespace print
