#pragma once

#include "model/Options.h"
#include "model/Text.h"

namespace worksheet {

// Which parts of the totals group are in view: the heading, the calendar
// total with its captions, and the preferential total. A new worksheet hides
// them all, the first total in period entry shows them all, and the input
// modes show or hide the parts they own.
struct TotalsShown {
    bool heading = false;
    bool calendar = false;
    bool preferential = false;

    static constexpr TotalsShown all() { return {true, true, true}; }
    friend bool operator==(const TotalsShown&, const TotalsShown&) = default;
};

// What the worksheet shows beside its texts, as an undo puts it back.
struct Presentation {
    model::InputMode inputMode = model::InputMode::Period;
    TotalsShown totals;
    model::Text caption;
    // The totals' words and the caption are written in it.
    model::UiLanguage language = model::UiLanguage::Russian;
    bool staleResults = false; // the results do not follow the options in force

    friend bool operator==(const Presentation&, const Presentation&) = default;
};

} // namespace worksheet
