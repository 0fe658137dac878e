#pragma once

#include "model/LanguageTexts.h"

#include <QString>

namespace ui {

// One text of the interface language's table, as the widgets take it.
inline QString languageText(model::UiLanguage language,
                            const char16_t* model::LanguageTexts::*text) {
    return QString::fromUtf16(model::languageTexts(language).*text);
}

} // namespace ui
