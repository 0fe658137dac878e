#pragma once

#include "model/Text.h"

#include <vector>

namespace worksheet {

// One period as a line of pasted text gave it, its dates written dd.mm.yyyy
// and its coefficient with a full stop; an empty coefficient stays empty.
struct PastedPeriod {
    model::Text startDate;
    model::Text endDate;
    model::Text coefficient;

    friend bool operator==(const PastedPeriod&, const PastedPeriod&) = default;
};

struct PastedLines {
    std::vector<PastedPeriod> periods; // in the order of the lines
    int skipped = 0;                   // lines with text that hold no period
};

// Reads what a spreadsheet puts on the clipboard or into a CSV file: lines
// (CR LF, LF or CR) of fields separated by tabs, semicolons or commas (a line
// with a tab outside quotes is split at tabs, else one with a semicolon at
// semicolons, else at commas, so a decimal comma survives), fields optionally
// in double quotes ("" for a quote). The period is the first field holding a
// date, the end date right after it, and the field after that, when not
// empty, its coefficient (a decimal comma read as a full stop, trailing zeros
// of the fraction dropped); anything before or after them is left aside, so
// that a row number or the results copied beside the periods do no harm.
// Dates may be dd.mm.yyyy, dd/mm/yyyy, dd-mm-yyyy or yyyy-mm-dd, day and month
// with one digit or two. A line with a date that does not read, or a
// coefficient that is not a number that fits the field, is skipped rather
// than taken half. Blank lines, a byte order mark and a trailing line break
// count for nothing.
PastedLines readPastedPeriods(model::TextView text);

// Whether a paste into a date field is a block of periods rather than a date:
// more than one line with text, or a line with a tab between its fields.
bool isPeriodBlock(model::TextView text);

} // namespace worksheet
