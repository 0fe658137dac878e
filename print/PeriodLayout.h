#pragma once

#include "ReportSteps.h"
#include "model/LanguageTexts.h"
#include "model/Worksheet.h"

namespace print {

// The landscape table: name, headings between rules, one line per row that
// has both dates, the totals.
std::vector<PrintStep> periodLayout(const model::Worksheet& sheet, const model::ReportTexts& texts);

// One table row: its fields with the first piece of its note, then every
// further piece alone in the note column.
std::vector<PrintStep> printWrappedRow(const model::PeriodRow& row);

} // namespace print
