#pragma once

#include "model/LanguageTexts.h"

#include <QString>

namespace ui {

// One text of the interface language's table, as the widgets take it.
inline QString languageText(model::UiLanguage language,
                            const char16_t* model::LanguageTexts::*text) {
    return QString::fromUtf16(model::languageTexts(language).*text);
}

// One text of the table shown as it is in either language.
inline QString fixedText(const char16_t* model::FixedTexts::*text) {
    return QString::fromUtf16(model::fixedTexts.*text);
}

} // namespace ui
