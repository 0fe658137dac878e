/*
 * Holds the layout of the main window as three constant tables, for the columns of a row, the
 * headings with the side panel, and the menus, and gives read-only access to them. Row columns are
 * kept in screen order and found by searching for their field. Panel and menu entries sit at the
 * index of their id, which the compiler checks. The spans and references point into tables that
 * last as long as the program, so callers may keep them.
 */
#include "Composition.h"

#include "ui/language/FixedTexts.h"
#include "ui/language/WindowTexts.h"

#include <stdexcept>

namespace ui {

using model::Field;

namespace {

// The numbers are left, width and height. Columns must not run into each other: Text5 ends at 4200
// + 975 = 5175, before Text4 at 5280, and Label5 ends at 7575, before the panel's leftmost control
// at 7680. A height of 285 in a row pitch of 330 leaves 45 twips between fields. The flag after
// the alignment makes the two result columns read-only; they are also the ones with a tooltip.
constexpr RowColumn rowColumnTable[] = {
    {"Text1", Field::StartDate, 240, 1150, 285, Qt::AlignLeft, false, nullptr},
    {"Text2", Field::EndDate, 1800, 1150, 285, Qt::AlignLeft, false, nullptr},
    {"Text3", Field::Coefficient, 3300, 615, 285, Qt::AlignHCenter, false, nullptr},
    {"Text5", Field::CalendarResult, 4200, 975, 285, Qt::AlignHCenter, true,
     &WindowTexts::text5Tip},
    {"Text4", Field::PreferentialResult, 5280, 975, 285, Qt::AlignHCenter, true,
     &WindowTexts::text4Tip},
    {"Label5", Field::Note, 6480, 1095, 255, Qt::AlignHCenter, false, nullptr},
};

constexpr FontSpec headingFont{Face::MsSansSerif, 8.25, true};
// Used by all five controls of the totals group. Their heights are fixed, such as 660 for the two
// lines of label6, so a larger size needs new heights too.
constexpr FontSpec totalsFont{Face::MsSansSerif, 12, true};

// The numbers are left, top, width and height; the flags are hidden, wordWrap, border,
// inTotalsGroup and periodEntryOnly, the last two false when left out. The totals controls start
// hidden and belong to the group; the three warnings start hidden but stay outside it, as they
// depend on other conditions. The warnings are stacked without a gap: 7860 + 600 = 8460 and 8460 +
// 450 = 8910, so making one taller means moving those below it.
constexpr PanelControl panelTable[] = {
    {Panel::StartHeading, "Label1", Kind::Label, 120, 0, 1470, 195, russianWindowTexts.label1,
     headingFont, false, false, false, false, true},
    {Panel::EndHeading, "Label2", Kind::Label, 1800, 0, 1350, 195, russianWindowTexts.label2,
     headingFont, false, false, false, false, true},
    {Panel::CoefficientHeading, "Label3", Kind::Label, 3270, 0, 690, 195, russianWindowTexts.label3,
     headingFont, false, false, false, false, true},
    {Panel::ResultsHeading, "Label4(0)", Kind::Label, 4080, 0, 2340, 195,
     russianWindowTexts.label4_0, headingFont, false, false, false},
    {Panel::NameHeading,
     "Label7",
     Kind::Label,
     7740,
     120,
     1800,
     480,
     russianWindowTexts.label7,
     {Face::CourierNew, 9.75, true},
     false,
     true,
     false},
    {Panel::Name,
     "Text6",
     Kind::MultiLineEdit,
     7680,
     600,
     1935,
     1215,
     u"",
     {Face::MsSansSerif, 9.75, true},
     false,
     true,
     true},
    // Out to the name field's right edge: the Ukrainian heading needs that
    // width to fit its two lines.
    {Panel::TotalsHeading, "label6", Kind::Label, 7740, 1980, 1875, 660, russianWindowTexts.label6,
     totalsFont, true, true, false, true},
    {Panel::CalendarHeading, "Label9(0)", Kind::Label, 7800, 2760, 1695, 300,
     russianWindowTexts.label9_0, totalsFont, true, false, false, true},
    {Panel::CalendarTotal, "Text7", Kind::MultiLineEdit, 7800, 3120, 1695, 1335, fixedTexts.text7,
     totalsFont, true, true, false, true},
    {Panel::PreferentialHeading, "Label9(1)", Kind::Label, 7800, 4620, 1200, 300,
     russianWindowTexts.label9_1, totalsFont, true, false, false, true},
    {Panel::PreferentialTotal, "Text8", Kind::MultiLineEdit, 7800, 4920, 1695, 1155,
     russianWindowTexts.emptyTotal, totalsFont, true, true, false, true},
    {Panel::InsertButton, "Command1", Kind::Button, 7800, 6180, 1695, 315,
     russianWindowTexts.command1, defaultFont, false, false, false},
    {Panel::DeleteButton, "Command2", Kind::Button, 7800, 6600, 1695, 315,
     russianWindowTexts.command2, defaultFont, false, false, false},
    {Panel::DateButton, "Command3", Kind::Button, 7800, 7020, 1695, 315, fixedTexts.command3,
     defaultFont, false, false, false},
    {Panel::PrintButton, "Command4", Kind::Button, 7800, 7440, 1695, 315,
     russianWindowTexts.command4, defaultFont, false, false, false},
    // Shown while two periods overlap.
    {Panel::OverlapWarning,
     "OverlapWarning",
     Kind::Label,
     7800,
     7860,
     1695,
     600,
     russianWindowTexts.overlapWarning,
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false},
    // Names the first row with a date or coefficient that looks mistyped.
    {Panel::EntryWarning,
     "EntryWarning",
     Kind::Label,
     7800,
     8460,
     1695,
     450,
     u"",
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false},
    // Shown while the copy kept for recovery cannot be written; its text
    // names the reason.
    {Panel::RecoveryWarning,
     "RecoveryWarning",
     Kind::Label,
     7800,
     8910,
     1695,
     600,
     u"",
     {Face::MsSansSerif, 8.25, true},
     true,
     true,
     false},
};

// The number after the id is the depth, and it alone forms the tree: Option1 (1) holds tippredpr
// (2), which holds gragd and Sila (3), until Monit (2) closes that submenu. The compile-time check
// covers ids, not depths, so a wrong depth silently moves an item to another menu. RecentFiles has
// no deeper entry after it; only its role marks it as a submenu. The two flags are checkable and
// checked; of a pair of alternatives such as Russian and Ukraine, just one starts checked.
constexpr MenuEntry menuTable[] = {
    {MenuItem::MyFile, 0, "MyFile", russianWindowTexts.myFile, nullptr, false, false},
    {MenuItem::NewSchet, 1, "NewSchet", russianWindowTexts.newSchet, "Ctrl+N", false, false},
    {MenuItem::SaveFile, 1, "SaveFile", russianWindowTexts.saveFile, "Ctrl+S", false, false,
     MenuRole::FileCommand},
    {MenuItem::OpenFile, 1, "OpenFile", russianWindowTexts.openFile, "Ctrl+O", false, false,
     MenuRole::FileCommand},
    {MenuItem::Raschet, 1, "Raschet", russianWindowTexts.raschet, nullptr, false, false,
     MenuRole::FileCommand},
    {MenuItem::RecentFiles, 1, "RecentFiles", russianWindowTexts.recentFiles, nullptr, false, false,
     MenuRole::RecentFiles},
    {MenuItem::SelectArboiten, 0, "SelectArboiten", russianWindowTexts.selectArboiten, nullptr,
     false, false},
    {MenuItem::Option1, 1, "Option1", russianWindowTexts.option1, nullptr, false, false},
    {MenuItem::tippredpr, 2, "tippredpr", russianWindowTexts.tippredpr, nullptr, false, false},
    {MenuItem::gragd, 3, "gragd", russianWindowTexts.gragd, nullptr, true, true},
    {MenuItem::Sila, 3, "Sila", russianWindowTexts.sila, nullptr, true, false},
    {MenuItem::Monit, 2, "Monit", russianWindowTexts.monit, nullptr, false, false},
    {MenuItem::monit640, 3, "monit640", fixedTexts.monit640, nullptr, true, false},
    {MenuItem::Monit600, 3, "Monit600", russianWindowTexts.monit600, nullptr, true, true},
    {MenuItem::kof05, 2, "kof05", russianWindowTexts.kof05, nullptr, true, true},
    {MenuItem::dayout, 2, "dayout", russianWindowTexts.dayout, nullptr, true, false},
    {MenuItem::Shet2, 1, "Shet2", russianWindowTexts.shet2, nullptr, false, false},
    {MenuItem::SelPeriod, 2, "SelPeriod", russianWindowTexts.selPeriod, "Ctrl+P", true, true},
    {MenuItem::SelInterval, 2, "SelInterval", russianWindowTexts.selInterval, "Ctrl+I", true,
     false},
    {MenuItem::Lang, 1, "Lang", fixedTexts.lang, nullptr, false, false},
    {MenuItem::Russian, 2, "Russian", fixedTexts.russian, nullptr, true, true},
    {MenuItem::Ukraine, 2, "Ukraine", fixedTexts.ukraine, nullptr, true, false},
    {MenuItem::EditStr, 0, "EditStr", russianWindowTexts.editStr, nullptr, false, false},
    {MenuItem::TekData, 1, "TekData", fixedTexts.tekData, "Ctrl+D", false, false},
    {MenuItem::AddStr, 1, "AddStr", russianWindowTexts.addStr, nullptr, false, false},
    {MenuItem::DelStr, 1, "DelStr", russianWindowTexts.delStr, nullptr, false, false},
    {MenuItem::Undo, 1, "Undo", russianWindowTexts.undo, "Ctrl+Z", false, false},
    {MenuItem::Redo, 1, "Redo", russianWindowTexts.redo, "Ctrl+Shift+Z", false, false},
    {MenuItem::CopyTable, 1, "CopyTable", russianWindowTexts.copyTable, "Ctrl+Shift+C", false,
     false},
    {MenuItem::PastePeriods, 1, "PastePeriods", russianWindowTexts.pastePeriods, "Ctrl+Shift+V",
     false, false, MenuRole::PeriodEntryOnly},
    {MenuItem::StartPrint, 0, "StartPrint", russianWindowTexts.startPrint, nullptr, false, false},
    {MenuItem::MyHelp, 0, "MyHelp", russianWindowTexts.myHelp, nullptr, false, false},
    {MenuItem::MyContestHelp, 1, "MyContestHelp", russianWindowTexts.myContestHelp, "F1", false,
     false},
    {MenuItem::HelpOnline, 1, "HelpOnline", russianWindowTexts.helpOnline, nullptr, false, false},
    {MenuItem::MyAbout, 1, "MyAbout", russianWindowTexts.myAbout, "Ctrl+H", false, false},
    {MenuItem::Exit1, 0, "Exit1", russianWindowTexts.exit1, nullptr, false, false},
};

// Each table is indexed by its ids: an entry out of place does not compile.
template <typename Table> constexpr bool inIdOrder(const Table& table) {
    // With SaveFile, whose id is 2, in slot 1, the comparison fails and the static_assert below
    // stops the build.
    for (std::size_t i = 0; i < std::size(table); ++i)
        if (static_cast<std::size_t>(table[i].id) != i)
            return false;
    return true;
}
// The size test catches what the order test cannot, a missing last entry: 17 panel controls in
// order would pass the loop, but panelCount is 18. The count comes from the last enumerator, so an
// id added after RecoveryWarning must also be put into panelCount.
static_assert(inIdOrder(panelTable) && std::size(panelTable) == panelCount);
// Here the count comes from Exit1, so a menu item added after it must take its place in
// menuItemCount.
static_assert(inIdOrder(menuTable) && std::size(menuTable) == menuItemCount);

} // namespace

std::span<const RowColumn> rowColumns() {
    return rowColumnTable;
}
// Searches instead of indexing because the table follows the screen, not the numbering of Field. A
// field without a column throws, so the returned reference is valid.
const RowColumn& rowColumn(Field field) {
    for (const RowColumn& column : rowColumnTable)
        if (column.field == field)
            return column;
    throw std::invalid_argument("no row column for this field");
}

// The column name is filled in before the row, so it must not contain a place marker such as %2
// itself.
QString rowControlName(const RowColumn& column, int row) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(column.name)).arg(row);
}

std::span<const PanelControl> panelControls() {
    return panelTable;
}
// Indexes without a search or a range check, relying on the static_assert above: Panel::Name is 5
// and finds the sixth entry, Text6.
const PanelControl& panelControl(Panel id) {
    return panelTable[static_cast<std::size_t>(id)];
}
std::span<const MenuEntry> menuTree() {
    return menuTable;
}

} // namespace ui
