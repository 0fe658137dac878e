#pragma once

#include "model/Options.h"

namespace calc {

// Why a date or a coefficient looks mistyped, and the panel line that names
// the first row with such a mark, in one interface language.
struct EntryMarkTexts {
    const char16_t* noSuchDate;     // %1: the day and month as typed, "31.04"
    const char16_t* yearOutOfRange; // %1: the last plausible year
    const char16_t* endAfterToday;
    const char16_t* longerThan50Years;
    const char16_t* commaInCoefficient; // %1: the value the calculation reads
    const char16_t* coefficientAboveFive;
    const char16_t* negativeCoefficient;
    const char16_t* checkRow; // %1: the row's number as the clerk counts rows
};

inline constexpr EntryMarkTexts russianEntryMarkTexts{
    .noSuchDate = u"Такой даты нет в календаре: %1",
    .yearOutOfRange = u"Год вне 1900–%1",
    .endAfterToday = u"Дата окончания позже сегодняшней",
    .longerThan50Years = u"Период длиннее 50 лет",
    .commaInCoefficient = u"Запятая: коэффициент читается как %1",
    .coefficientAboveFive = u"Коэффициент больше 5",
    .negativeCoefficient = u"Коэффициент меньше нуля",
    .checkRow = u"Проверьте строку %1",
};

inline constexpr EntryMarkTexts ukrainianEntryMarkTexts{
    .noSuchDate = u"Такої дати немає в календарі: %1",
    .yearOutOfRange = u"Рік поза 1900–%1",
    .endAfterToday = u"Дата закінчення пізніше сьогоднішньої",
    .longerThan50Years = u"Період довший за 50 років",
    .commaInCoefficient = u"Кома: коефіцієнт читається як %1",
    .coefficientAboveFive = u"Коефіцієнт більше 5",
    .negativeCoefficient = u"Коефіцієнт менше нуля",
    .checkRow = u"Перевірте рядок %1",
};

constexpr const EntryMarkTexts& entryMarkTexts(model::UiLanguage language) {
    return language == model::UiLanguage::Ukrainian ? ukrainianEntryMarkTexts
                                                    : russianEntryMarkTexts;
}

} // namespace calc
