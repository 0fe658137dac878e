#pragma once

#include "ReportSteps.h"
#include "ReportTexts.h"
#include "model/Worksheet.h"

namespace print {

// The landscape table: name, headings between rules, one line per row that
// has both dates, the totals.
std::vector<PrintStep> periodLayout(const model::Worksheet& sheet, const ReportTexts& texts);

// Whether the table has a line for the row: it has both dates.
bool printsPeriod(const model::PeriodRow& row);

// One table row: its fields with the first piece of its note, then every
// further piece alone in the note column.
std::vector<PrintStep> printWrappedRow(const model::PeriodRow& row);

} // namespace print
