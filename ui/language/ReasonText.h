#pragma once

#include <QString>
#include <algorithm>
#include <array>

namespace ui {

// One line of a table of what the clerk is told about a problem.
template <class Problem> struct ReasonText {
    Problem problem;
    const char16_t* text;
};

// The text of the problem in the table; empty when it has none.
template <class Problem, std::size_t N>
QString reasonText(const std::array<ReasonText<Problem>, N>& table, Problem why) {
    const auto* found =
        std::find_if(table.begin(), table.end(),
                     [why](const ReasonText<Problem>& r) { return r.problem == why; });
    return QString::fromUtf16(found == table.end() ? u"" : found->text);
}

} // namespace ui
