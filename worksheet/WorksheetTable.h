#pragma once

#include "model/Worksheet.h"

namespace worksheet {

// The worksheet as a table for the clerk's other programs: a heading line,
// one line per row that holds anything (its number as the clerk counts rows,
// start, end, coefficient, calendar and preferential result, note), and the
// totals last.
struct WorksheetTable {
    model::Text plain; // tab-separated lines, for a spreadsheet
    model::Text html;  // a <table> with the name above it, for a word processor
};

// The heading line's cells and the first cell of the totals line, which the
// window gives in its interface language from its own captions.
struct TableHeadings {
    model::TextView rowNumber;
    model::TextView startDate;
    model::TextView endDate;
    model::TextView coefficient;
    model::TextView calendarResult;
    model::TextView preferentialResult;
    model::TextView note;
    model::TextView total;
};

WorksheetTable worksheetTable(const model::Worksheet& sheet, const TableHeadings& headings);

} // namespace worksheet
