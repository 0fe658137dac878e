#include "Composition.h"

#include "model/LanguageTexts.h"

#include <stdexcept>

namespace ui {

using model::Field;

namespace {

constexpr RowColumn rowColumnTable[] = {
    {"Text1", Field::StartDate, 240, 1150, 285, Qt::AlignLeft, false, nullptr},
    {"Text2", Field::EndDate, 1800, 1150, 285, Qt::AlignLeft, false, nullptr},
    {"Text3", Field::Coefficient, 3300, 615, 285, Qt::AlignHCenter, false, nullptr},
    {"Text5", Field::CalendarResult, 4200, 975, 285, Qt::AlignHCenter, true,
     model::russianTexts.text5Tip},
    {"Text4", Field::PreferentialResult, 5280, 975, 285, Qt::AlignHCenter, true,
     model::russianTexts.text4Tip},
    {"Label5", Field::Note, 6480, 1095, 255, Qt::AlignHCenter, false, nullptr},
};

constexpr FontSpec headingFont{Face::MsSansSerif, 8.25, true};
constexpr FontSpec totalsFont{Face::MsSansSerif, 12, true};

constexpr PanelControl panelTable[] = {
    {"Label1", Kind::Label, 120, 0, 1470, 195, model::russianTexts.label1, headingFont, false,
     false, false, Panel::Other, false, true},
    {"Label2", Kind::Label, 1800, 0, 1350, 195, model::russianTexts.label2, headingFont, false,
     false, false, Panel::Other, false, true},
    {"Label3", Kind::Label, 3270, 0, 690, 195, model::russianTexts.label3, headingFont, false,
     false, false, Panel::Other, false, true},
    {"Label4(0)", Kind::Label, 4080, 0, 2340, 195, model::russianTexts.label4_0, headingFont, false,
     false, false},
    {"Label7",
     Kind::Label,
     7740,
     120,
     1800,
     480,
     model::russianTexts.label7,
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
    // Out to the name field's right edge: the Ukrainian heading needs that
    // width to fit its two lines.
    {"label6", Kind::Label, 7740, 1980, 1875, 660, model::russianTexts.label6, totalsFont, true,
     true, false, Panel::Other, true},
    {"Label9(0)", Kind::Label, 7800, 2760, 1695, 300, model::russianTexts.label9_0, totalsFont,
     true, false, false, Panel::Other, true},
    {"Text7", Kind::MultiLineEdit, 7800, 3120, 1695, 1335, model::fixedTexts.text7, totalsFont,
     true, true, false, Panel::CalendarTotal, true},
    {"Label9(1)", Kind::Label, 7800, 4620, 1200, 300, model::russianTexts.label9_1, totalsFont,
     true, false, false, Panel::Other, true},
    {"Text8", Kind::MultiLineEdit, 7800, 4920, 1695, 1155, model::russianTexts.emptyTotal,
     totalsFont, true, true, false, Panel::PreferentialTotal, true},
    {"Command1", Kind::Button, 7800, 6180, 1695, 315, model::russianTexts.command1, defaultFont,
     false, false, false, Panel::InsertButton},
    {"Command2", Kind::Button, 7800, 6600, 1695, 315, model::russianTexts.command2, defaultFont,
     false, false, false, Panel::DeleteButton},
    {"Command3", Kind::Button, 7800, 7020, 1695, 315, model::fixedTexts.command3, defaultFont,
     false, false, false, Panel::DateButton},
    {"Command4", Kind::Button, 7800, 7440, 1695, 315, model::russianTexts.command4, defaultFont,
     false, false, false, Panel::PrintButton},
    // Shown while two periods overlap.
    {"OverlapWarning",
     Kind::Label,
     7800,
     7860,
     1695,
     600,
     model::russianTexts.overlapWarning,
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false,
     Panel::OverlapWarning},
    // Names the first row with a date or coefficient that looks mistyped.
    {"EntryWarning",
     Kind::Label,
     7800,
     8460,
     1695,
     450,
     u"",
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false,
     Panel::EntryWarning},
    // Shown while the copy kept for recovery cannot be written; its text
    // names the reason.
    {"RecoveryWarning",
     Kind::Label,
     7800,
     8910,
     1695,
     600,
     u"",
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false,
     Panel::RecoveryWarning},
};

constexpr MenuEntry menuTable[] = {
    {0, "MyFile", model::russianTexts.myFile, nullptr, false, false},
    {1, "NewSchet", model::russianTexts.newSchet, "Ctrl+N", false, false},
    {1, "SaveFile", model::russianTexts.saveFile, "Ctrl+S", false, false, MenuRole::FileCommand},
    {1, "OpenFile", model::russianTexts.openFile, "Ctrl+O", false, false, MenuRole::FileCommand},
    {1, "Raschet", model::russianTexts.raschet, nullptr, false, false, MenuRole::FileCommand},
    {1, "RecentFiles", model::russianTexts.recentFiles, nullptr, false, false,
     MenuRole::RecentFiles},
    {0, "SelectArboiten", model::russianTexts.selectArboiten, nullptr, false, false},
    {1, "Option1", model::russianTexts.option1, nullptr, false, false},
    {2, "tippredpr", model::russianTexts.tippredpr, nullptr, false, false},
    {3, "gragd", model::russianTexts.gragd, nullptr, true, true},
    {3, "Sila", model::russianTexts.sila, nullptr, true, false},
    {2, "Monit", model::russianTexts.monit, nullptr, false, false},
    {3, "monit640", model::fixedTexts.monit640, nullptr, true, false},
    {3, "Monit600", model::russianTexts.monit600, nullptr, true, true},
    {2, "kof05", model::russianTexts.kof05, nullptr, true, true},
    {2, "dayout", model::russianTexts.dayout, nullptr, true, false},
    {1, "Shet2", model::russianTexts.shet2, nullptr, false, false},
    {2, "SelPeriod", model::russianTexts.selPeriod, "Ctrl+P", true, true},
    {2, "SelInterval", model::russianTexts.selInterval, "Ctrl+I", true, false},
    {1, "Lang", model::fixedTexts.lang, nullptr, false, false},
    {2, "Russian", model::fixedTexts.russian, nullptr, true, true},
    {2, "Ukraine", model::fixedTexts.ukraine, nullptr, true, false},
    {0, "EditStr", model::russianTexts.editStr, nullptr, false, false},
    {1, "TekData", model::fixedTexts.tekData, "Ctrl+D", false, false},
    {1, "AddStr", model::russianTexts.addStr, nullptr, false, false},
    {1, "DelStr", model::russianTexts.delStr, nullptr, false, false},
    {1, "Undo", model::russianTexts.undo, "Ctrl+Z", false, false},
    {1, "Redo", model::russianTexts.redo, "Ctrl+Shift+Z", false, false},
    {1, "CopyTable", model::russianTexts.copyTable, "Ctrl+Shift+C", false, false},
    {1, "PastePeriods", model::russianTexts.pastePeriods, "Ctrl+Shift+V", false, false,
     MenuRole::PeriodEntryOnly},
    {0, "StartPrint", model::russianTexts.startPrint, nullptr, false, false},
    {0, "MyHelp", model::russianTexts.myHelp, nullptr, false, false},
    {1, "MyContestHelp", model::russianTexts.myContestHelp, "F1", false, false},
    {1, "HelpOnline", model::russianTexts.helpOnline, nullptr, false, false},
    {1, "MyAbout", model::russianTexts.myAbout, "Ctrl+H", false, false},
    {0, "Exit1", model::russianTexts.exit1, nullptr, false, false},
};

} // namespace

std::span<const RowColumn> rowColumns() {
    return rowColumnTable;
}
const RowColumn& rowColumn(Field field) {
    for (const RowColumn& column : rowColumnTable)
        if (column.field == field)
            return column;
    throw std::invalid_argument("no row column for this field");
}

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
