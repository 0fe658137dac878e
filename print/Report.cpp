#include "Report.h"

#include "IntervalLayout.h"
#include "PeriodLayout.h"

namespace print {

Report buildReport(const model::Worksheet& sheet, model::InputMode mode,
                   model::UiLanguage language) {
    const model::ReportTexts& texts = model::languageTexts(language).report;
    if (mode == model::InputMode::Interval)
        return {Orientation::Portrait, intervalLayout(sheet, texts)};
    return {Orientation::Landscape, periodLayout(sheet, texts)};
}

} // namespace print
