#pragma once

#include "model/Options.h"

namespace ui {

// The window's captions and messages in one interface language. The Ukrainian
// texts keep the Latin i (written \u0069 to make it visible) where the
// program has always written it.
struct WindowTexts {
    const char16_t* overlapsWithRow; // %1: the other row's number as the clerk counts rows
    const char16_t* saveChanges;     // asked when the window closes with unsaved changes
    const char16_t* saveButton;
    const char16_t* discardButton;
    const char16_t* cancelButton;
    const char16_t* noteCancelButton; // the note editor's own word for it
    // Qt has no standard "Continue" button; this one follows Qt's own texts.
    const char16_t* continueButton;
    const char16_t* printTitle;      // the preview's title and its button that prints
    const char16_t* reportFileName;  // the PDF's name when the name field holds none
    const char16_t* reportWrittenTo; // %1: where the PDF was written
    const char16_t* rowWord; // "Примечание, строка 3": spoken names, the note editor's title
    const char16_t* noteHasText;   // "Примечание, строка 3, есть текст"
    const char16_t* noteIsEmpty;   // "Примечание, строка 3, нет текста"
    const char16_t* dateButtonTip; // tooltip of Command3
    const char16_t* dateButtonDescription;
    // The spoken names of the total fields.
    const char16_t* calendarTotalName;
    const char16_t* preferentialTotalName;
    // What a screen reader hears of the print preview's page.
    const char16_t* reportPeriodCount; // %1: the number of periods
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
    // The clipboard and the recent files.
    const char16_t* copyTable;
    const char16_t* pastePeriods; // also the title of the paste's boxes
    const char16_t* recentFiles;
    const char16_t* replaceFilledRows;
    const char16_t* pastedCount;     // %1: periods pasted, %2: lines skipped
    const char16_t* pastedDidNotFit; // %1: periods beyond the last row
    const char16_t* tableTotal;      // first cell of the copied table's totals line
    // Asked at start for work left by a program that ended without saving it;
    // %1: when it was kept, %2: the name or the file.
    const char16_t* recoveryFound;
    const char16_t* restoreButton;
    const char16_t* dontRestoreButton;
    const char16_t* recoveryBroken;      // %1: where the damaged copy was kept
    const char16_t* recoveryCannotWrite; // %1: the reason
    // Asked in interval entry, where no file can hold the typed intervals,
    // before the window closes or a new worksheet replaces them.
    const char16_t* intervalsNotSavedClose;
    const char16_t* intervalsNotSavedNew;
    const char16_t* closeButton;
    const char16_t* startNewButton;
    const char16_t* staleResults; // the panel line while an option switch left results behind
    const char16_t* recalculateBeforePrint;
    const char16_t* yesButton;
    const char16_t* noButton;
    // The save and print refusals told whole in the interface language; the
    // other file and print messages are Russian in both.
    const char16_t* cannotSaveForeignLink;
    const char16_t* cannotPrintServerSilent;
};

inline constexpr WindowTexts russianWindowTexts{
    .overlapsWithRow = u"Период пересекается со строкой %1",
    .saveChanges = u"Сохранить изменения?",
    .saveButton = u"Сохранить",
    .discardButton = u"Не сохранять",
    .cancelButton = u"Отмена",
    .noteCancelButton = u"Отмена",
    .continueButton = u"Продолжить",
    .printTitle = u"Печать",
    .reportFileName = u"Расчет стажа.pdf",
    .reportWrittenTo = u"Отчет сохранен в файл %1",
    .rowWord = u"строка",
    .noteHasText = u"есть текст",
    .noteIsEmpty = u"нет текста",
    .dateButtonTip = u"Вставить текущую дату",
    .dateButtonDescription =
        u"Записывает сегодняшнюю дату в поле даты, где стоял курсор, и пересчитывает все строки",
    .calendarTotalName = u"Итого календарная",
    .preferentialTotalName = u"Итого льготная",
    .reportPeriodCount = u"периодов: %1",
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
    .copyTable = u"Копировать таблицу",
    .pastePeriods = u"Вставить периоды",
    .recentFiles = u"Последние файлы",
    .replaceFilledRows = u"Заменить заполненные строки?",
    .pastedCount = u"Вставлено периодов: %1, пропущено строк: %2",
    .pastedDidNotFit = u"Не поместилось периодов: %1",
    .tableTotal = u"Итого",
    .recoveryFound = u"Найден несохраненный расчет от %1 (%2). Восстановить?",
    .restoreButton = u"Восстановить",
    .dontRestoreButton = u"Не восстанавливать",
    .recoveryBroken = u"Копия несохраненного расчета повреждена, ее нельзя восстановить. "
                      u"Она сохранена как %1.",
    .recoveryCannotWrite = u"Не удается сохранить копию для восстановления: %1",
    .intervalsNotSavedClose = u"Интервалы не сохраняются в файл. Закрыть без сохранения?",
    .intervalsNotSavedNew = u"Интервалы не сохраняются в файл. Начать новый расчет без сохранения?",
    .closeButton = u"Закрыть",
    .startNewButton = u"Начать",
    .staleResults = u"Результаты не пересчитаны после смены настроек",
    .recalculateBeforePrint = u"Пересчитать перед печатью?",
    .yesButton = u"Да",
    .noButton = u"Нет",
    .cannotSaveForeignLink = u"Сохранение не возможно: ссылка принадлежит другому пользователю",
    .cannotPrintServerSilent = u"Печать не возможна: служба печати не отвечает",
};

// The captions use the Latin i, I and C (U+0069, U+0049, U+0043) where they
// are written so; the Cyrillic і (U+0456) and ї (U+0457) appear among them only
// in "Опцiї", "Ведення iнтервалів", "днів", "Пільговий" and the newer texts
// from "Є періоди, що перетинаються" on.
inline constexpr WindowTexts ukrainianWindowTexts{
    .overlapsWithRow = u"Період перетинається з рядком %1",
    .saveChanges = u"Зберегти зміни?",
    .saveButton = u"Зберегти",
    .discardButton = u"Не зберігати",
    .cancelButton = u"Скасувати",
    .noteCancelButton = u"Скасування",
    .continueButton = u"Продовжити",
    .printTitle = u"Друк",
    .reportFileName = u"Розрахунок стажу.pdf",
    .reportWrittenTo = u"Звіт збережено у файл %1",
    .rowWord = u"рядок",
    .noteHasText = u"є текст",
    .noteIsEmpty = u"немає тексту",
    .dateButtonTip = u"Вставити поточну дату",
    .dateButtonDescription =
        u"Записує сьогоднішню дату в поле дати, де стояв курсор, і перераховує всі рядки",
    .calendarTotalName = u"Всього календарна",
    .preferentialTotalName = u"Всього пільгова",
    .reportPeriodCount = u"періодів: %1",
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
    .copyTable = u"Копіювати таблицю",
    .pastePeriods = u"Вставити періоди",
    .recentFiles = u"Останні файли",
    .replaceFilledRows = u"Замінити заповнені рядки?",
    .pastedCount = u"Вставлено періодів: %1, пропущено рядків: %2",
    .pastedDidNotFit = u"Не вмістилося періодів: %1",
    .tableTotal = u"Всього",
    .recoveryFound = u"Знайдено незбережений розрахунок від %1 (%2). Відновити?",
    .restoreButton = u"Відновити",
    .dontRestoreButton = u"Не відновлювати",
    .recoveryBroken = u"Копію незбереженого розрахунку пошкоджено, її не можна відновити. "
                      u"Її збережено як %1.",
    .recoveryCannotWrite = u"Не вдається зберегти копію для відновлення: %1",
    .intervalsNotSavedClose = u"Інтервали не зберігаються у файл. Закрити без збереження?",
    .intervalsNotSavedNew =
        u"Інтервали не зберігаються у файл. Почати новий розрахунок без збереження?",
    .closeButton = u"Закрити",
    .startNewButton = u"Почати",
    .staleResults = u"Результати не перераховано після зміни налаштувань",
    .recalculateBeforePrint = u"Перерахувати перед друком?",
    .yesButton = u"Так",
    .noButton = u"Ні",
    .cannotSaveForeignLink = u"Збереження неможливе: посилання належить іншому користувачеві",
    .cannotPrintServerSilent = u"Друк неможливий: служба друку не відповідає",
};

constexpr const WindowTexts& windowTexts(model::UiLanguage language) {
    return language == model::UiLanguage::Ukrainian ? ukrainianWindowTexts : russianWindowTexts;
}

} // namespace ui
