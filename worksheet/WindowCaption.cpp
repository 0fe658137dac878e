/*
 * Joins title and path; an empty path still leaves the blank after the title, a missing one
 * doesn't.
 */
#include "WindowCaption.h"

#include "model/ProgramTexts.h"

namespace worksheet {

model::Text windowCaption(model::UiLanguage language, std::optional<model::TextView> path) {
    model::Text caption(model::programTexts(language).title);
    if (path) {
        caption += u' ';
        caption += *path;
    }
    return caption;
}

} // namespace worksheet
