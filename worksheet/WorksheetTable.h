#pragma once

#include "model/Options.h"
#include "model/Worksheet.h"

namespace worksheet {

// The worksheet as a table for the clerk's other programs: a heading line,
// one line per row that holds anything (its number as the clerk counts rows,
// start, end, coefficient, calendar and preferential result, note), and the
// totals last, in the words of the interface language.
struct WorksheetTable {
    model::Text plain; // tab-separated lines, for a spreadsheet
    model::Text html;  // a <table> with the name above it, for a word processor
};

WorksheetTable worksheetTable(const model::Worksheet& sheet, model::UiLanguage language);

} // namespace worksheet
