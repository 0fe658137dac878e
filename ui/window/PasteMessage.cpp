/*
 * Words the outcome of a paste in the chosen language.
 */
#include "PasteMessage.h"

#include "ui/language/LanguageText.h"

namespace ui {

QString pasteCountMessage(const worksheet::PeriodPaste::Count& count, model::UiLanguage language) {
    QString text =
        languageText(language, &WindowTexts::pastedCount).arg(count.pasted).arg(count.skipped);
    // With 3 pasted, 1 skipped and 2 left over there are two lines; with none left over, one.
    if (count.didNotFit > 0)
        text += QChar(u'\n') +
                languageText(language, &WindowTexts::pastedDidNotFit).arg(count.didNotFit);
    return text;
}

} // namespace ui
