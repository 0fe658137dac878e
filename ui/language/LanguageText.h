#pragma once

#include "FixedTexts.h"
#include "WindowTexts.h"

#include <QString>

namespace ui {

// One text of the interface language's table, as the widgets take it.
inline QString languageText(model::UiLanguage language, const char16_t* WindowTexts::*text) {
    return QString::fromUtf16(windowTexts(language).*text);
}

// One text of the table shown as it is in either language.
inline QString fixedText(const char16_t* FixedTexts::*text) {
    return QString::fromUtf16(fixedTexts.*text);
}

} // namespace ui
