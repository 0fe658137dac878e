#pragma once

#include "model/Options.h"

namespace ui {

// Qt's own texts (standard buttons, the file and print dialogs) in the
// interface language rather than the system's: installs qtbase_ru or
// qtbase_uk and makes the language the default locale. Dialogs opened from
// then on speak it; choosing the language in force again costs nothing.
void useQtTranslation(model::UiLanguage language);

} // namespace ui
