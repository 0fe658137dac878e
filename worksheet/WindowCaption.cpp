#include "WindowCaption.h"

#include "model/LanguageTexts.h"

namespace worksheet {

model::Text windowCaption(model::UiLanguage language, std::optional<model::TextView> path) {
    model::Text caption(model::languageTexts(language).title);
    if (path) {
        caption += u' ';
        caption += *path;
    }
    return caption;
}

} // namespace worksheet
