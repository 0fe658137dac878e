/*
 * Builds the step list for the period table. The common heading comes first, then the column
 * headings between rules, the rows that have both dates, and the totals. Each row's note is cut
 * into pieces beforehand, so one row can take several printed lines. Bold is switched by steps of
 * its own, so the order of the steps decides what prints bold.
 */
#include "PeriodLayout.h"

#include "NotePieces.h"
#include "ReportHeading.h"

namespace print {

namespace {

constexpr int nameColumn = 30;
constexpr Rule tableRule{.column = 3, .length = 235};

constexpr int startDateColumn = 8;
constexpr int endDateColumn = 30;
constexpr int coefficientColumn = 52;
constexpr int calendarResultColumn = 65;
constexpr int preferentialResultColumn = 81;
constexpr int noteColumn = 95;

// The same column as the result heading, so the subheading stands right below it on the second
// heading line.
constexpr int resultSubheadingColumn = 60;
constexpr int totalsCaptionColumn = 15;
constexpr int totalLabelColumn = 40;

PrintTexts headings(const ReportTexts& texts) {
    // Each heading starts three to six columns left of its values, for example 5 against 8 for the
    // start date.
    return {{
        {5, model::Text(texts.startHeading)},
        {26, model::Text(texts.endHeading)},
        {46, model::Text(texts.coefficientHeading)},
        {60, model::Text(texts.resultHeading)},
        {90, model::Text(texts.noteHeading)},
    }};
}

PrintTexts rowLine(const model::PeriodRow& row, model::TextView notePiece) {
    // The columns must rise from left to right: a text whose column the line has already passed
    // drops to the next line.
    return {{
        {startDateColumn, row.startDate},
        {endDateColumn, row.endDate},
        {coefficientColumn, row.coefficient},
        {calendarResultColumn, row.calendarResult},
        {preferentialResultColumn, row.preferentialResult},
        {noteColumn, model::Text(notePiece)},
    }};
}

// A note that fits on the row's line is a single piece, so every printed row
// goes through printWrappedRow.
void appendRow(std::vector<PrintStep>& steps, const model::PeriodRow& row) {
    if (!printsPeriod(row))
        return;
    std::vector<PrintStep> rowSteps = printWrappedRow(row);
    steps.insert(steps.end(), rowSteps.begin(), rowSteps.end());
}

} // namespace

bool printsPeriod(const model::PeriodRow& row) {
    // Only emptiness is tested, so a date field holding any text at all counts as filled.
    return !row.startDate.empty() && !row.endDate.empty();
}

std::vector<PrintStep> printWrappedRow(const model::PeriodRow& row) {
    // Even an empty note yields one piece, which makes front() below valid.
    const std::vector<model::Text> pieces = notePieces(row.note);
    std::vector<PrintStep> steps{rowLine(row, pieces.front())};
    // A note of 120 characters without breaks gives pieces of 55, 53 and 12, so two more lines
    // follow the row's own.
    for (std::size_t i = 1; i < pieces.size(); ++i)
        steps.push_back(PrintTexts{{{noteColumn, pieces[i]}}});
    return steps;
}

std::vector<PrintStep> periodLayout(const model::Worksheet& sheet, const ReportTexts& texts) {
    std::vector<PrintStep> steps = reportHeading(sheet.employeeName(), nameColumn);
    // The heading ends in bold; switching it off first gives the rule above the headings the same
    // weight as the others.
    steps.insert(steps.end(),
                 {
                     SetBold{false},
                     tableRule,
                     SetBold{true},
                     headings(texts),
                     PrintTexts{{{resultSubheadingColumn, model::Text(texts.resultSubheading)}}},
                     SetBold{false},
                     tableRule,
                 });
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        appendRow(steps, sheet.row(i));
    // The caption leaves its line open, so the calendar label joins it at column 40 and the
    // preferential label lands below that one. Totals have no column and follow their labels
    // directly, however wide these are.
    steps.insert(steps.end(),
                 {
                     tableRule,
                     EmptyLine{},
                     SetBold{true},
                     PrintTexts{.texts = {{totalsCaptionColumn, model::Text(texts.totalsCaption)}},
                                .endsLine = false},
                     PrintTexts{{{totalLabelColumn, model::Text(texts.calendarTotalLabel)},
                                 {std::nullopt, sheet.calendarTotal()}}},
                     PrintTexts{{{totalLabelColumn, model::Text(texts.preferentialTotalLabel)},
                                 {std::nullopt, sheet.preferentialTotal()}}},
                     SetBold{false},
                     EndJob{},
                 });
    return steps;
}

} // namespace print
