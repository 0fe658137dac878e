#pragma once

#include "ReportSteps.h"
#include "ReportTexts.h"
#include "model/Worksheet.h"

namespace print {

// The portrait list: name, the filled interval results, the total.
std::vector<PrintStep> intervalLayout(const model::Worksheet& sheet, const ReportTexts& texts);

} // namespace print
