#pragma once

#include "PrintQueue.h"
#include "files/FileProblem.h"
#include "model/Options.h"

#include <QString>

namespace ui {

// "Печать не возможна" with the reason, in Russian like the file messages but
// the silent print service, which speaks the interface language.
QString cannotPrintMessage(PrintProblem why, model::UiLanguage language);
// The same when the report could not be saved as a PDF.
QString cannotPrintMessage(files::FileProblem why);

} // namespace ui
