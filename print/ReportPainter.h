#pragma once

#include "ReportSteps.h"

class QPrinter;

namespace print {

// Prints the report on the printer, or into its PDF file: the orientation is
// set before the first page begins, the face is the printer's default font.
// False when the printer cannot be opened or reports an error.
bool paintReport(const Report& report, QPrinter& printer);

} // namespace print
