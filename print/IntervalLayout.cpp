/*
 * Builds the step list for the interval report: the common heading, a caption, the filled results
 * in row order and the total under a rule.
 */
#include "IntervalLayout.h"

#include "ReportHeading.h"

namespace print {

namespace {

constexpr int listColumn = 5;
constexpr int totalColumn = 25;
constexpr Rule listRule{.column = 1, .length = 86};

} // namespace

std::vector<PrintStep> intervalLayout(const model::Worksheet& sheet, const ReportTexts& texts) {
    std::vector<PrintStep> steps = reportHeading(sheet.employeeName(), listColumn);
    // The heading leaves bold on, so the caption prints bold; it is switched off before the list
    // starts.
    steps.insert(steps.end(), {
                                  PrintTexts{{{listColumn, model::Text(texts.intervalHeading)}}},
                                  SetBold{false},
                                  EmptyLine{},
                              });
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        // An empty result adds no step, so skipped rows leave no gap in the list.
        const model::Text& interval = sheet.row(i).preferentialResult;
        if (!interval.empty())
            steps.push_back(PrintTexts{{{listColumn, interval}}});
    }
    // Bold comes on after the rule and covers only the total line. EndJob must stay last, because
    // the painter ignores whatever follows it.
    steps.insert(steps.end(), {
                                  EmptyLine{},
                                  listRule,
                                  SetBold{true},
                                  PrintTexts{{{listColumn, model::Text(texts.intervalTotalCaption)},
                                              {totalColumn, sheet.preferentialTotal()}}},
                                  SetBold{false},
                                  EndJob{},
                              });
    return steps;
}

} // namespace print
