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
    const char16_t* overlapsWithRow; // %1: the other row's number as the clerk counts rows
    const char16_t* saveChanges;     // asked when the window closes with unsaved changes
    const char16_t* saveButton;
    const char16_t* discardButton;
    const char16_t* cancelButton;
    const char16_t* noteCancelButton; // the note editor's own word for it
    const char16_t* printTitle;       // the preview's title and its button that prints
    const char16_t* reportFileName;   // the PDF's name when the name field holds none
    const char16_t* reportWrittenTo;  // %1: where the PDF was written
    const char16_t* rowWord; // "Примечание, строка 3": spoken names, the note editor's title
    const char16_t* noteHasText;   // "Примечание, строка 3, есть текст"
    const char16_t* noteIsEmpty;   // "Примечание, строка 3, нет текста"
    const char16_t* dateButtonTip; // tooltip of Command3
    const char16_t* dateButtonDescription;
};

inline constexpr LanguageTexts russianTexts{
    .title = u"Тарвелон",
    .totalYears = u" лет           ",
    .totalMonths = u" месяцев  ",
    .totalDays = u" дней",
    .overlapsWithRow = u"Период пересекается со строкой %1",
    .saveChanges = u"Сохранить изменения?",
    .saveButton = u"Сохранить",
    .discardButton = u"Не сохранять",
    .cancelButton = u"Отмена",
    .noteCancelButton = u"Отмена",
    .printTitle = u"Печать",
    .reportFileName = u"Расчет стажа.pdf",
    .reportWrittenTo = u"Отчет сохранен в файл %1",
    .rowWord = u"строка",
    .noteHasText = u"есть текст",
    .noteIsEmpty = u"нет текста",
    .dateButtonTip = u"Вставить текущую дату",
    .dateButtonDescription =
        u"Записывает сегодняшнюю дату в поле даты, где стоял курсор, и пересчитывает все строки",
};

// Only "днів" has the Cyrillic \u0456 among the older texts; the newer ones
// are written in Cyrillic throughout.
inline constexpr LanguageTexts ukrainianTexts{
    .title = u"Тарвелин",
    .totalYears = u" рок\u0069в         ",
    .totalMonths = u" м\u0069сяц\u0069в  ",
    .totalDays = u" дн\u0456в",
    .overlapsWithRow = u"Період перетинається з рядком %1",
    .saveChanges = u"Зберегти зміни?",
    .saveButton = u"Зберегти",
    .discardButton = u"Не зберігати",
    .cancelButton = u"Скасувати",
    .noteCancelButton = u"Скасування",
    .printTitle = u"Друк",
    .reportFileName = u"Розрахунок стажу.pdf",
    .reportWrittenTo = u"Звіт збережено у файл %1",
    .rowWord = u"рядок",
    .noteHasText = u"є текст",
    .noteIsEmpty = u"немає тексту",
    .dateButtonTip = u"Вставити поточну дату",
    .dateButtonDescription =
        u"Записує сьогоднішню дату в поле дати, де стояв курсор, і перераховує всі рядки",
};

// The caption of a civil institution's window, Russian in either language.
inline constexpr const char16_t* civilTitle = u"Расчет стажа работы";

constexpr const LanguageTexts& languageTexts(UiLanguage language) {
    return language == UiLanguage::Ukrainian ? ukrainianTexts : russianTexts;
}

} // namespace model
