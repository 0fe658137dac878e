#pragma once

#include "LanguageText.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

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

// One line of a table of messages told whole in the interface language.
template <class Problem> struct LanguageMessage {
    Problem problem;
    const char16_t* WindowTexts::*text;
};

// The message of the problem in the interface language; nothing when the
// table has none, and the message is Russian in both.
template <class Problem, std::size_t N>
std::optional<QString> languageMessage(const std::array<LanguageMessage<Problem>, N>& table,
                                       Problem why, model::UiLanguage language) {
    const auto* found =
        std::find_if(table.begin(), table.end(),
                     [why](const LanguageMessage<Problem>& m) { return m.problem == why; });
    if (found == table.end())
        return std::nullopt;
    return languageText(language, found->text);
}

} // namespace ui
