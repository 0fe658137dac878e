/*
 * Holds the main window's layout as constant data: the columns repeated in each worksheet row, the
 * single controls of the panel, and the menu. Callers get spans over static storage, so a
 * reference into a table stays valid while the program runs. The names serve as keys by which the
 * language and option code finds controls and menu items, so an entry renamed here must be renamed
 * there too.
 */
#include "Composition.h"

#include <stdexcept>

namespace ui {

using model::Field;

namespace {

// One entry per control of a row. The names do not follow the screen order: Text5, the calendar
// result, starts at 4200 and Text4, the preferential one, at 5280. Only these two carry a tooltip,
// which the RowTooltip captions replace when a language is applied.
constexpr RowColumn rowColumnTable[] = {
    {"Text1", Field::StartDate, 240, 1150, 285, Qt::AlignLeft, false, nullptr},
    {"Text2", Field::EndDate, 1800, 1150, 285, Qt::AlignLeft, false, nullptr},
    {"Text3", Field::Coefficient, 3300, 615, 285, Qt::AlignHCenter, false, nullptr},
    {"Text5", Field::CalendarResult, 4200, 975, 285, Qt::AlignHCenter, true, u"Календарный"},
    {"Text4", Field::PreferentialResult, 5280, 975, 285, Qt::AlignHCenter, true, u"Льготный"},
    {"Label5", Field::Note, 6480, 1095, 255, Qt::AlignHCenter, false, nullptr},
};

constexpr FontSpec headingFont{Face::MsSansSerif, 8.25, true};
constexpr FontSpec totalsFont{Face::MsSansSerif, 12, true};

// The buttons and the overlap warning step down by 420: 6180, 6600, 7020, 7440, 7860. With buttons
// 315 high this leaves gaps of 105, so a button put between them means moving those below. The
// texts of label6 and both Label9 entries are start values that the enterprise type replaces.
constexpr PanelControl panelTable[] = {
    {"Label1", Kind::Label, 120, 0, 1470, 195, u"Начало периода", headingFont, false, false, false,
     Panel::Other, false, true},
    {"Label2", Kind::Label, 1800, 0, 1350, 195, u"Конец периода", headingFont, false, false, false,
     Panel::Other, false, true},
    {"Label3", Kind::Label, 3270, 0, 690, 195, u"Коэфф.", headingFont, false, false, false,
     Panel::Other, false, true},
    {"Label4(0)", Kind::Label, 4080, 0, 2340, 195, u"Итог (лет, месяцев, дней)", headingFont, false,
     false, false},
    {"Label7",
     Kind::Label,
     7740,
     120,
     1800,
     480,
     u"Фамилия, Имя, Отчество",
     {Face::CourierNew, 9.75, true},
     false,
     true,
     false},
    {"Text6",
     Kind::MultiLineEdit,
     7680,
     600,
     1935,
     1215,
     u"",
     {Face::MsSansSerif, 9.75, true},
     false,
     true,
     true,
     Panel::Name},
    {"label6", Kind::Label, 7800, 1980, 1770, 660, u"Итого выслуга лет -", totalsFont, true, true,
     false, Panel::Other, true},
    {"Label9(0)", Kind::Label, 7800, 2760, 1695, 300, u"календарная", totalsFont, true, false,
     false, Panel::Other, true, true},
    {"Text7", Kind::MultiLineEdit, 7800, 3120, 1695, 1335, u"00 лет 00 \r\nмесяцев 00 \r\nдней\r\n",
     totalsFont, true, true, false, Panel::CalendarTotal, true, true},
    {"Label9(1)", Kind::Label, 7800, 4620, 1200, 300, u"льготная", totalsFont, true, false, false,
     Panel::Other, true, true},
    {"Text8", Kind::MultiLineEdit, 7800, 4920, 1695, 1155, u"00-00-00", totalsFont, true, true,
     false, Panel::PreferentialTotal, true},
    {"Command1", Kind::Button, 7800, 6180, 1695, 315, u"Вставить строку", defaultFont, false, false,
     false, Panel::InsertButton},
    {"Command2", Kind::Button, 7800, 6600, 1695, 315, u"Удалить строку", defaultFont, false, false,
     false, Panel::DeleteButton},
    {"Command3", Kind::Button, 7800, 7020, 1695, 315, u"Data", defaultFont, false, false, false,
     Panel::DateButton},
    {"Command4", Kind::Button, 7800, 7440, 1695, 315, u"Печать", defaultFont, false, false, false,
     Panel::PrintButton},
    // Shown while two periods overlap.
    {"OverlapWarning",
     Kind::Label,
     7800,
     7860,
     1695,
     600,
     u"Есть пересекающиеся периоды",
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false,
     Panel::OverlapWarning},
};

// The tree is flattened in display order: the first number is the depth, and an entry belongs to
// the nearest one above it with a smaller depth. So "monit640" at 3 goes under "Monit" at 2,
// "Option1" at 1 and "SelectArboiten" at 0, and moving a line can change its parent. The two flags
// make an item checkable and set its first mark; of a pair such as gragd and Sila just one starts
// checked.
constexpr MenuEntry menuTable[] = {
    {0, "MyFile", u"&Файл", nullptr, false, false},
    {1, "NewSchet", u"&Новый расчет", "Ctrl+N", false, false},
    {1, "SaveFile", u"&Сохранить данные", "Ctrl+S", false, false, MenuRole::FileCommand},
    {1, "OpenFile", u"&Загрузить данные", "Ctrl+O", false, false, MenuRole::FileCommand},
    {1, "Raschet", u"Выполнить &расчет", nullptr, false, false, MenuRole::FileCommand},
    {0, "SelectArboiten", u"Настройки", nullptr, false, false},
    {1, "Option1", u"Опции", nullptr, false, false},
    {2, "tippredpr", u"Тип предприятия", nullptr, false, false},
    {3, "gragd", u"Гражданское учреждение", nullptr, true, true},
    {3, "Sila", u"Силовые структуры", nullptr, true, false},
    {2, "Monit", u"Разрешение монитора", nullptr, false, false},
    {3, "monit640", u"640*480", nullptr, true, false},
    {3, "Monit600", u"Другое", nullptr, true, true},
    {2, "kof05", u"Считать 0.5 - коэф. учебы", nullptr, true, true},
    {2, "dayout", u"День увольнения считать рабочим днем", nullptr, true, false},
    {1, "Shet2", u"Режимы расчета", nullptr, false, false},
    {2, "SelPeriod", u"Вво&д периодов", "Ctrl+P", true, true, MenuRole::PeriodEntry},
    {2, "SelInterval", u"Ввод &интервалов", "Ctrl+I", true, false, MenuRole::IntervalEntry},
    {1, "Lang", u"Язык", nullptr, false, false},
    {2, "Russian", u"Русский", nullptr, true, true},
    {2, "Ukraine", u"Украинский", nullptr, true, false},
    {0, "EditStr", u"Правка", nullptr, false, false},
    {1, "TekData", u"Текущая дата", "Ctrl+D", false, false},
    {1, "AddStr", u"&Добавить", nullptr, false, false},
    {1, "DelStr", u"&Удалить", nullptr, false, false},
    {1, "Undo", u"Отменить", "Ctrl+Z", false, false},
    {1, "Redo", u"Повторить", "Ctrl+Shift+Z", false, false},
    {0, "StartPrint", u"&Печать", nullptr, false, false},
    {0, "MyHelp", u"Помощь", nullptr, false, false},
    {1, "MyContestHelp", u"П&омощь", "F1", false, false},
    {1, "HelpOnline", u"Help Online", nullptr, false, false},
    {1, "MyAbout", u"О про&грамме", "Ctrl+H", false, false},
    {0, "Exit1", u"&Выход", nullptr, false, false},
};

} // namespace

std::span<const RowColumn> rowColumns() {
    return rowColumnTable;
}
// Returns the table's own entry, not a copy. A field without a column, such as CalendarTotal, ends
// in the exception, so callers must pass a row field.
const RowColumn& rowColumn(Field field) {
    for (const RowColumn& column : rowColumnTable)
        if (column.field == field)
            return column;
    throw std::invalid_argument("no row column for this field");
}

// Column "Text1" and row 0 give "Text1(0)". Panel names such as "Label9(0)" look alike but are
// written out in their table, and no row column shares their base name.
QString rowControlName(const RowColumn& column, int row) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(column.name)).arg(row);
}

std::span<const PanelControl> panelControls() {
    return panelTable;
}
std::span<const MenuEntry> menuTree() {
    return menuTable;
}

} // namespace ui
