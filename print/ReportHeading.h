#pragma once

#include "ReportSteps.h"

namespace print {

// How both layouts begin: two empty lines, the employee's name in large bold
// type at its column, and one empty line in bold at the normal size.
std::vector<PrintStep> reportHeading(const model::Text& employeeName, int nameColumn);

} // namespace print
