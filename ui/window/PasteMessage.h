#pragma once

#include "model/Options.h"
#include "worksheet/PeriodPaste.h"

#include <QString>

namespace ui {

// "Вставлено периодов: N, пропущено строк: M", with a line for the periods
// beyond the last row when there are any.
QString pasteCountMessage(const worksheet::PeriodPaste::Count& count, model::UiLanguage language);

} // namespace ui
