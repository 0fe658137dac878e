#pragma once

#include "model/Options.h"
#include "model/Text.h"

#include <optional>

namespace worksheet {

// The window's caption, which the message boxes take as their title too: the
// program's title in the interface language, the same under both enterprise
// types. After a save or an open one blank and the path in force follow, the
// path empty when the dialog was cancelled.
model::Text windowCaption(model::UiLanguage language,
                          std::optional<model::TextView> path = std::nullopt);

} // namespace worksheet
