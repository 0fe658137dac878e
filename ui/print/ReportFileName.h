#pragma once

#include "model/Options.h"
#include "model/Text.h"

#include <QString>

namespace ui {

// The file name proposed for the report as a PDF: the employee's name with
// the characters a file name cannot hold turned into blanks, or "Расчет
// стажа.pdf" when no name is left.
QString reportFileName(const model::Text& employeeName, model::UiLanguage language);

} // namespace ui
