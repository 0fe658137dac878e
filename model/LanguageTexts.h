#pragma once

#include "Options.h"

namespace model {

// The program's own texts in one interface language, for every layer that
// shows or writes them. The Ukrainian texts keep the Latin i (written \u0069
// to make it visible) where the program has always written it.
struct LanguageTexts {
    const char16_t* title; // the window caption, and before a file's path
    // The words between the numbers of a total; their blanks belong to them.
    const char16_t* totalYears;
    const char16_t* totalMonths;
    const char16_t* totalDays;
};

inline constexpr LanguageTexts russianTexts{
    .title = u"Тарвелон",
    .totalYears = u" лет           ",
    .totalMonths = u" месяцев  ",
    .totalDays = u" дней",
};

// Only "днів" has the Cyrillic \u0456.
inline constexpr LanguageTexts ukrainianTexts{
    .title = u"Тарвелин",
    .totalYears = u" рок\u0069в         ",
    .totalMonths = u" м\u0069сяц\u0069в  ",
    .totalDays = u" дн\u0456в",
};

// The caption of a civil institution's window, Russian in either language.
inline constexpr const char16_t* civilTitle = u"Расчет стажа работы";

constexpr const LanguageTexts& languageTexts(UiLanguage language) {
    return language == UiLanguage::Ukrainian ? ukrainianTexts : russianTexts;
}

} // namespace model
