#pragma once

#include "model/Options.h"
#include "model/Text.h"

namespace print {

// The report's fixed texts in one interface language. Their blanks belong to
// them: the labels are followed directly by the total.
struct ReportTexts {
    model::TextView startHeading;
    model::TextView endHeading;
    model::TextView coefficientHeading;
    model::TextView resultHeading;
    model::TextView noteHeading;
    model::TextView resultSubheading; // names the calendar and preferential columns
    model::TextView totalsCaption;
    model::TextView calendarTotalLabel;
    model::TextView preferentialTotalLabel;
    model::TextView intervalHeading;
    model::TextView intervalTotalCaption;
};

const ReportTexts& reportTexts(model::UiLanguage language);

} // namespace print
