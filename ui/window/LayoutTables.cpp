/*
 * Holds the measurements of the two window arrangements as constant tables: row columns, panel
 * controls, fonts and outer sizes. Each Layout ties one row table and one control table together
 * through spans, and the two functions at the end hand the layouts out. Both control tables list
 * the same panels, so that applying one layout after the other leaves no listed control at its
 * former place or size.
 */
#include "LayoutTables.h"

#include "ui/language/FixedTexts.h"
#include "ui/language/WindowTexts.h"

namespace ui {

using model::Field;

namespace {

// Both layouts put the preferential result Text4 left of the calendar result
// Text5, the other way round from the composition. The date button Command3
// goes under Command4 with the buttons' spacing and size: left where it stands
// in the composition, it would cover Command2 or lie beside the compact window.

constexpr RowPlace standardRows[] = {
    {Field::StartDate, 240, 1150, 285},      {Field::EndDate, 1800, 1150, 285},
    {Field::Coefficient, 3330, 615, 285},    {Field::PreferentialResult, 4200, 975, 285},
    {Field::CalendarResult, 5280, 975, 285}, {Field::Note, 6480, 1095, 225},
};

// The row pitch of the compact layout is 240 and its fields are 225 high, which leaves 15 twips
// between rows: row 2 starts at 210 + 2 * 240 = 690 and ends at 915, and row 3 starts at 930. A
// taller field needs a larger pitch. The last column ends at 4820 + 855 = 5675, short of the panel
// at 5800.
constexpr RowPlace compactRows[] = {
    {Field::StartDate, 120, 950, 225},       {Field::EndDate, 1200, 950, 225},
    {Field::Coefficient, 2440, 400, 225},    {Field::PreferentialResult, 3120, 760, 225},
    {Field::CalendarResult, 3980, 760, 225}, {Field::Note, 4820, 855, 150},
};

// These two name a face as well as a size, because the layouts differ in face for the rows, the
// column headings and the buttons: each must replace what the other set.
constexpr FontChange sansSerif8{Face::MsSansSerif, 8};
constexpr FontChange serif6{Face::MsSerif, 6};
// Without a face, only the size changes; the name and the totals use these in both layouts.
constexpr FontChange size10{std::nullopt, 10};
constexpr FontChange size8{std::nullopt, 8};

// clang-format off
constexpr ControlPlace standardControls[] = {
    {Panel::StartHeading,        120,  std::nullopt, 1470, 195,  sansSerif8, russianWindowTexts.label1},
    {Panel::EndHeading,          1800, std::nullopt, 1350, 195,  sansSerif8, russianWindowTexts.label2},
    {Panel::CoefficientHeading,  3270, std::nullopt, 690,  195,  sansSerif8, nullptr},
    {Panel::ResultsHeading,      4080, std::nullopt, 2340, 195,  sansSerif8, nullptr},
    {Panel::NameHeading,         7740, std::nullopt, 1800, 480,  size10,     nullptr},
    {Panel::Name,                7740, 600,          1935, 1215, size10,     nullptr},
    {Panel::TotalsHeading,       7740, 1980,         1770, 660,  size10,     nullptr},
    {Panel::CalendarHeading,     7740, 2940,         1695, 300,  size10,     nullptr},
    {Panel::CalendarTotal,       7740, 3240,         1695, 1335, size10,     nullptr},
    {Panel::PreferentialHeading, 7740, 4740,         1200, 300,  size10,     nullptr},
    {Panel::PreferentialTotal,   7740, 5040,         1695, 1155, size10,     nullptr},
    {Panel::InsertButton,        7800, 6540,         1695, 315,  sansSerif8, nullptr},
    {Panel::DeleteButton,        7800, 6960,         1695, 315,  sansSerif8, nullptr},
    {Panel::PrintButton,         7800, 7500,         1695, 315,  sansSerif8, nullptr},
    {Panel::DateButton,          7800, 7920,         1695, 315,  sansSerif8, nullptr},
    {Panel::OverlapWarning,      7800, 8340,         1695, 600,  sansSerif8, nullptr},
    {Panel::EntryWarning,        7800, 8940,         1695, 450,  sansSerif8, nullptr},
    {Panel::RecoveryWarning,     7800, 9390,         1695, 600,  sansSerif8, nullptr},
};

// The controls of the right-hand panel are stacked closely, so a change of height moves what
// follows. The overlap warning ends at 5580 + 435 = 6015, just where the entry warning starts, and
// that one ends at 6450, where the recovery warning starts. The last ends at 6750, beyond the
// outer height of 6080, and is reached by scrolling.
constexpr ControlPlace compactControls[] = {
    {Panel::StartHeading,        30,   std::nullopt, 1210, 150,  serif6,     fixedTexts.compactLabel1},
    {Panel::EndHeading,          1200, std::nullopt, 1110, 150,  serif6,     fixedTexts.compactLabel2},
    {Panel::CoefficientHeading,  2250, std::nullopt, 800,  150,  serif6,     nullptr},
    {Panel::ResultsHeading,      3000, std::nullopt, 1960, 150,  serif6,     nullptr},
    {Panel::NameHeading,         5800, std::nullopt, 1440, 420,  size8,      nullptr},
    {Panel::Name,                5800, 540,          1455, 1035, size8,      nullptr},
    {Panel::TotalsHeading,       5800, 1680,         1425, 435,  size8,      nullptr},
    {Panel::CalendarHeading,     5800, 2200,         1170, 195,  size8,      nullptr},
    {Panel::CalendarTotal,       5800, 2440,         1395, 855,  size8,      nullptr},
    {Panel::PreferentialHeading, 5800, 3420,         825,  195,  size8,      nullptr},
    {Panel::PreferentialTotal,   5800, 3660,         1395, 855,  size8,      nullptr},
    {Panel::InsertButton,        5900, 4620,         1225, 195,  serif6,     nullptr},
    {Panel::DeleteButton,        5900, 4860,         1225, 195,  serif6,     nullptr},
    {Panel::PrintButton,         5900, 5100,         1225, 195,  serif6,     nullptr},
    {Panel::DateButton,          5900, 5340,         1225, 195,  serif6,     nullptr},
    {Panel::OverlapWarning,      5800, 5580,         1425, 435,  size8,      nullptr},
    {Panel::EntryWarning,        5800, 6015,         1425, 435,  size8,      nullptr},
    {Panel::RecoveryWarning,     5800, 6450,         1425, 300,  size8,      nullptr},
};
// clang-format on

constexpr Layout standard{standardRows, 210, 330, sansSerif8, standardControls, 9855, 10950};
// The values go by position: first row top, row pitch, row font, controls, then outer width and
// height. Two swapped integers would still compile.
constexpr Layout compact{compactRows, 210, 240, serif6, compactControls, 7485, 6080};

} // namespace

// The reference stays valid for the whole run, as the layout and the arrays its spans point to are
// static.
const Layout& compactLayout() {
    return compact;
}

const Layout& standardLayout() {
    return standard;
}

} // namespace ui
