/*
 * Holds the texts of the window, menus, labels, row markers and tooltips as constant tables and
 * hands them out as spans. The first table gives each name a kind of target, a Russian text and a
 * Ukrainian one. The second gives four of the same names two Russian wordings that depend on the
 * type of enterprise. Nothing is applied to a window here; the caller walks the rows and sets the
 * texts.
 */
#include "Captions.h"

#include "model/LanguageTexts.h"

namespace ui {

namespace {

// clang-format off
constexpr Caption captions[] = {
    {Target::Window, "MainForm", model::russianTexts.title, model::ukrainianTexts.title},
    {Target::MenuItem, "MyFile", u"&Файл", u"&Файл"},
    {Target::MenuItem, "NewSchet", u"&Новый расчет", u"&Новий розрахунок"},
    {Target::MenuItem, "SaveFile", u"&Сохранить данные", u"&Зберегти данi"},
    {Target::MenuItem, "OpenFile", u"&Загрузить данные", u"З&авантажити данi"},
    {Target::MenuItem, "Raschet", u"Выполнить &расчет", u"&Виконати розрахунок"},
    {Target::MenuItem, "SelectArboiten", u"Настройки", u"Настройки"},
    {Target::MenuItem, "Option1", u"Опции", u"Опцiї"},
    {Target::MenuItem, "tippredpr", u"Тип предприятия", u"Тип предприятия"},
    {Target::MenuItem, "gragd", u"Гражданское учреждение", u"Гражданское учреждение"},
    {Target::MenuItem, "Sila", u"Силовые структуры", u"Cиловi структури"},
    {Target::MenuItem, "Monit", u"Разрешение монитора", u"Монiтор"},
    {Target::MenuItem, "Monit600", u"Другое", u"Другое"},
    {Target::MenuItem, "kof05", u"Считать 0.5 - коэф. учебы", u"Считать 0.5 - Коефiц. учебы"},
    {Target::MenuItem, "dayout", u"День увольнения считать рабочим днем", u"День звiльнення вважати робочiм днем"},
    {Target::MenuItem, "Shet2", u"Режимы расчета", u"Режими розрахунку"},
    {Target::MenuItem, "SelPeriod", u"Вво&д периодов", u"Ведення перiодiв"},
    {Target::MenuItem, "SelInterval", u"Ввод &интервалов", u"Ведення iнтервалів"},
    {Target::MenuItem, "EditStr", u"Правка", u"Виправлення"},
    {Target::MenuItem, "AddStr", u"&Добавить", u"&Додати"},
    {Target::MenuItem, "DelStr", u"&Удалить", u"Вида&лити"},
    {Target::MenuItem, "StartPrint", u"&Печать", u"&Друк"},
    {Target::MenuItem, "MyHelp", u"Помощь", u"Допомога"},
    {Target::MenuItem, "MyContestHelp", u"П&омощь", u"Допомога"},
    {Target::MenuItem, "HelpOnline", u"Help Online", u"Help Online"},
    {Target::MenuItem, "MyAbout", u"О про&грамме", u"О про&грамме"},
    {Target::MenuItem, "Exit1", u"&Выход", u"Вихiд"},
    {Target::Control, "Label1", u"Начало периода", u"Початок перiоду"},
    {Target::Control, "Label2", u"Конец периода", u"Кiнець перiоду"},
    {Target::Control, "Label3", u"Коэфф.", u"Коеф."},
    {Target::Control, "Label4(0)", u"Итог (лет, месяцев, дней)", u"Всього (рокiв, мiсяцiв, днів)"},
    {Target::Control, "Label7", u"Фамилия, Имя, Отчество", u"Прiзвище, Iм'я, По батьковi"},
    {Target::Control, "label6", u"Итого выслуга лет -", u"Всього вислуга рокiв -"},
    {Target::Control, "Label9(1)", u"льготная", u"Пiльгова"},
    {Target::Control, "Label9(0)", u"календарная", u"Календарна"},
    {Target::TotalField, "Text7", u"00-00-00", u"00-00-00"},
    {Target::TotalField, "Text8", u"00-00-00", u"00-00-00"},
    {Target::Control, "Command1", u"Вставить строку", u"Вставити рядок"},
    {Target::Control, "Command2", u"Удалить строку", u"Видалити рядок"},
    {Target::Control, "Command4", u"Печать", u"Друк"},
    {Target::RowMarker, "Label5", u"Примечание", u"Примiтка"},
    {Target::RowTooltip, "Text5", u"Календарный", u"Календарний"},
    {Target::RowTooltip, "Text4", u"Льготный", u"Пільговий"},
    {Target::Control, "OverlapWarning", u"Есть пересекающиеся периоды", u"Є періоди, що перетинаються"},
    {Target::MenuItem, "Undo", u"Отменить", u"Скасувати"},
    {Target::MenuItem, "Redo", u"Повторить", u"Повторити"},
};

// The names match those in the first table, down to the lower case of label6. The last column
// repeats the Russian text found there, for example "льготная" for Label9(1), and the middle one
// has the other wording, "льготный". A change to one of these Russian texts therefore has to be
// made in both tables, or the label would read differently depending on which table was applied
// last.
constexpr TypeCaption typeCaptions[] = {
    {"MainForm", model::civilTitle, model::russianTexts.title},
    {"label6", u"Итого стаж работы -", u"Итого выслуга лет -"},
    {"Label9(0)", u"календарный", u"календарная"},
    {"Label9(1)", u"льготный", u"льготная"},
};

// clang-format on

} // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it
// and have nothing to free. Rows come in table order. Some rows have the same text in both
// languages, so equal columns are no sign of an empty entry.
std::span<const Caption> captionTable() {
    return captions;
}

// Covers only the texts that vary with the enterprise type, and has no Ukrainian column; for other
// names the first table is the only source.
std::span<const TypeCaption> enterpriseTypeCaptions() {
    return typeCaptions;
}

} // namespace ui
