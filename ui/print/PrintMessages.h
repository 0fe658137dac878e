#pragma once

#include "PrintQueue.h"
#include "files/FileProblem.h"

#include <QString>

namespace ui {

// "Печать не возможна" with the reason, in Russian like the file messages.
QString cannotPrintMessage(PrintProblem why);
// The same when the report could not be saved as a PDF.
QString cannotPrintMessage(files::FileProblem why);

} // namespace ui
