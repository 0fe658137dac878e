/*
 * Lets tests write expected reports as short nested calls and makes GoogleTest print steps and
 * reports as text when a comparison fails. The builders return the plain step types, so their
 * results compare directly with what the layouts produce.
 */
#pragma once

#include "print/ReportSteps.h"
#include "support/Utf8.h"

#include <ostream>
#include <type_traits>

// Builders that read like the report, and readable failure messages.

inline print::PlacedText at(int column, model::TextView text) {
    return {column, model::Text(text)};
}
// Without a column the text follows the one before it.
inline print::PlacedText after(model::TextView text) {
    return {std::nullopt, model::Text(text)};
}
inline print::PrintTexts line(std::initializer_list<print::PlacedText> texts) {
    return {texts};
}
// The false leaves the line open, so the next print step continues on it.
inline print::PrintTexts openLine(std::initializer_list<print::PlacedText> texts) {
    return {texts, false};
}

namespace print {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of the step types.
inline void PrintTo(const PrintStep& step, std::ostream* os) {
    std::visit(
        [os](const auto& s) {
            using S = std::decay_t<decltype(s)>;
            // The last else takes whatever is left and prints "end job". A new step type needs its
            // own branch before it.
            if constexpr (std::is_same_v<S, SetFontSize>) {
                *os << "size " << s.points;
            } else if constexpr (std::is_same_v<S, SetBold>) {
                *os << (s.on ? "bold on" : "bold off");
            } else if constexpr (std::is_same_v<S, PrintTexts>) {
                *os << "print";
                for (const PlacedText& t : s.texts) {
                    *os << ' ';
                    if (t.column)
                        *os << '@' << *t.column;
                    *os << '"' << utf8(t.text) << '"';
                }
                if (!s.endsLine)
                    *os << " ;";
            } else if constexpr (std::is_same_v<S, EmptyLine>) {
                *os << "empty line";
            } else if constexpr (std::is_same_v<S, Rule>) {
                *os << "rule @" << s.column << " x" << s.length;
            } else {
                *os << "end job";
            }
        },
        step);
}

inline void PrintTo(const Report& report, std::ostream* os) {
    *os << (report.orientation == Orientation::Landscape ? "landscape" : "portrait");
    for (const PrintStep& step : report.steps) {
        *os << "\n  ";
        PrintTo(step, os);
    }
}

} // namespace print
