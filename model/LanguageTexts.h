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
    // Captions, each named after the control or menu item that shows it.
    const char16_t* myFile;
    const char16_t* newSchet;
    const char16_t* saveFile;
    const char16_t* openFile;
    const char16_t* raschet;
    const char16_t* selectArboiten;
    const char16_t* option1;
    const char16_t* tippredpr;
    const char16_t* gragd;
    const char16_t* sila;
    const char16_t* monit;
    const char16_t* monit600;
    const char16_t* kof05;
    const char16_t* dayout;
    const char16_t* shet2;
    const char16_t* selPeriod;
    const char16_t* selInterval;
    const char16_t* editStr;
    const char16_t* addStr;
    const char16_t* delStr;
    const char16_t* startPrint;
    const char16_t* myHelp;
    const char16_t* myContestHelp;
    const char16_t* helpOnline;
    const char16_t* myAbout;
    const char16_t* exit1;
    const char16_t* label1;
    const char16_t* label2;
    const char16_t* label3;
    const char16_t* label4_0;
    const char16_t* label7;
    const char16_t* label6;
    const char16_t* label9_1;
    const char16_t* label9_0;
    const char16_t* emptyTotal;
    const char16_t* command1;
    const char16_t* command2;
    const char16_t* command4;
    const char16_t* label5;
    const char16_t* text5Tip;
    const char16_t* text4Tip;
    const char16_t* overlapWarning;
    const char16_t* undo;
    const char16_t* redo;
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
    .myFile = u"&Файл",
    .newSchet = u"&Новый расчет",
    .saveFile = u"&Сохранить данные",
    .openFile = u"&Загрузить данные",
    .raschet = u"Выполнить &расчет",
    .selectArboiten = u"Настройки",
    .option1 = u"Опции",
    .tippredpr = u"Тип предприятия",
    .gragd = u"Гражданское учреждение",
    .sila = u"Силовые структуры",
    .monit = u"Разрешение монитора",
    .monit600 = u"Другое",
    .kof05 = u"Считать 0.5 - коэф. учебы",
    .dayout = u"День увольнения считать рабочим днем",
    .shet2 = u"Режимы расчета",
    .selPeriod = u"Вво&д периодов",
    .selInterval = u"Ввод &интервалов",
    .editStr = u"Правка",
    .addStr = u"&Добавить",
    .delStr = u"&Удалить",
    .startPrint = u"&Печать",
    .myHelp = u"Помощь",
    .myContestHelp = u"П&омощь",
    .helpOnline = u"Help Online",
    .myAbout = u"О про&грамме",
    .exit1 = u"&Выход",
    .label1 = u"Начало периода",
    .label2 = u"Конец периода",
    .label3 = u"Коэфф.",
    .label4_0 = u"Итог (лет, месяцев, дней)",
    .label7 = u"Фамилия, Имя, Отчество",
    .label6 = u"Итого выслуга лет -",
    .label9_1 = u"льготная",
    .label9_0 = u"календарная",
    .emptyTotal = u"00-00-00",
    .command1 = u"Вставить строку",
    .command2 = u"Удалить строку",
    .command4 = u"Печать",
    .label5 = u"Примечание",
    .text5Tip = u"Календарный",
    .text4Tip = u"Льготный",
    .overlapWarning = u"Есть пересекающиеся периоды",
    .undo = u"Отменить",
    .redo = u"Повторить",
};

// The captions use the Latin i, I and C (U+0069, U+0049, U+0043) where they
// are written so; the Cyrillic і (U+0456) and ї (U+0457) appear among them only
// in "Опцiї", "Ведення iнтервалів", "днів", "Пільговий" and the newer texts
// from "Є періоди, що перетинаються" on.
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
    .myFile = u"&Файл",
    .newSchet = u"&Новий розрахунок",
    .saveFile = u"&Зберегти данi",
    .openFile = u"З&авантажити данi",
    .raschet = u"&Виконати розрахунок",
    .selectArboiten = u"Настройки",
    .option1 = u"Опцiї",
    .tippredpr = u"Тип предприятия",
    .gragd = u"Гражданское учреждение",
    .sila = u"Cиловi структури",
    .monit = u"Монiтор",
    .monit600 = u"Другое",
    .kof05 = u"Считать 0.5 - Коефiц. учебы",
    .dayout = u"День звiльнення вважати робочiм днем",
    .shet2 = u"Режими розрахунку",
    .selPeriod = u"Ведення перiодiв",
    .selInterval = u"Ведення iнтервалів",
    .editStr = u"Виправлення",
    .addStr = u"&Додати",
    .delStr = u"Вида&лити",
    .startPrint = u"&Друк",
    .myHelp = u"Допомога",
    .myContestHelp = u"Допомога",
    .helpOnline = u"Help Online",
    .myAbout = u"О про&грамме",
    .exit1 = u"Вихiд",
    .label1 = u"Початок перiоду",
    .label2 = u"Кiнець перiоду",
    .label3 = u"Коеф.",
    .label4_0 = u"Всього (рокiв, мiсяцiв, днів)",
    .label7 = u"Прiзвище, Iм'я, По батьковi",
    .label6 = u"Всього вислуга рокiв -",
    .label9_1 = u"Пiльгова",
    .label9_0 = u"Календарна",
    .emptyTotal = u"00-00-00",
    .command1 = u"Вставити рядок",
    .command2 = u"Видалити рядок",
    .command4 = u"Друк",
    .label5 = u"Примiтка",
    .text5Tip = u"Календарний",
    .text4Tip = u"Пільговий",
    .overlapWarning = u"Є періоди, що перетинаються",
    .undo = u"Скасувати",
    .redo = u"Повторити",
};

// The caption of a civil institution's window, Russian in either language.
inline constexpr const char16_t* civilTitle = u"Расчет стажа работы";

constexpr const LanguageTexts& languageTexts(UiLanguage language) {
    return language == UiLanguage::Ukrainian ? ukrainianTexts : russianTexts;
}

} // namespace model
