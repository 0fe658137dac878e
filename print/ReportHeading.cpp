/*
 * Supplies the opening steps of both layouts and ends with bold still on, which the steps after it
 * must reckon with.
 */
#include "ReportHeading.h"

namespace print {

std::vector<PrintStep> reportHeading(const model::Text& employeeName, int nameColumn) {
    return {
        SetFontSize{10},
        SetBold{false},
        EmptyLine{},
        EmptyLine{},
        SetBold{true},
        SetFontSize{14},
        PrintTexts{{{nameColumn, employeeName}}},
        SetFontSize{10},
        EmptyLine{},
    };
}

} // namespace print
