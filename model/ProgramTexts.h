#pragma once

#include "Options.h"

namespace model {

// The program's title, which names its window, its settings folder and its
// Windows package, and the words between the numbers of a total, in one
// interface language. The Ukrainian words keep the Latin i (written \u0069
// to make it visible) where the program has always written it.
struct ProgramTexts {
    const char16_t* title; // the window caption, and before a file's path
    // The words between the numbers of a total; their blanks belong to them.
    const char16_t* totalYears;
    const char16_t* totalMonths;
    const char16_t* totalDays;
};

inline constexpr ProgramTexts russianProgramTexts{
    .title = u"Тарвелон",
    .totalYears = u" лет           ",
    .totalMonths = u" месяцев  ",
    .totalDays = u" дней",
};

inline constexpr ProgramTexts ukrainianProgramTexts{
    .title = u"Тарвелин",
    .totalYears = u" рок\u0069в         ",
    .totalMonths = u" м\u0069сяц\u0069в  ",
    .totalDays = u" дн\u0456в",
};

constexpr const ProgramTexts& programTexts(UiLanguage language) {
    return language == UiLanguage::Ukrainian ? ukrainianProgramTexts : russianProgramTexts;
}

} // namespace model
