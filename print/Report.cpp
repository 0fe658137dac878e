/*
 * Chooses layout and page orientation by input mode, and counts the rows that the chosen layout
 * would list.
 */
#include "Report.h"

#include "IntervalLayout.h"
#include "PeriodLayout.h"

namespace print {

Report buildReport(const model::Worksheet& sheet, model::InputMode mode,
                   model::UiLanguage language) {
    const ReportTexts& texts = reportTexts(language);
    if (mode == model::InputMode::Interval)
        return {Orientation::Portrait, intervalLayout(sheet, texts)};
    return {Orientation::Landscape, periodLayout(sheet, texts)};
}

int printedRowCount(const model::Worksheet& sheet, model::InputMode mode) {
    int count = 0;
    // Adds 0 or 1 per row by the same test the layout applies; a change to either test must be
    // made in both.
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        count += mode == model::InputMode::Interval ? !sheet.row(i).preferentialResult.empty()
                                                    : printsPeriod(sheet.row(i));
    return count;
}

} // namespace print
