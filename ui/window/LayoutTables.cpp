#include "LayoutTables.h"

#include "model/LanguageTexts.h"

namespace ui {

namespace {

// Both layouts put the preferential result Text4 left of the calendar result
// Text5, the other way round from the composition. The date button Command3
// goes under Command4 with the buttons' spacing and size: left where it stands
// in the composition, it would cover Command2 or lie beside the compact window.

constexpr RowPlace standardRows[] = {
    {"Text1", 240, 1150, 285}, {"Text2", 1800, 1150, 285}, {"Text3", 3330, 615, 285},
    {"Text4", 4200, 975, 285}, {"Text5", 5280, 975, 285},  {"Label5", 6480, 1095, 225},
};

constexpr RowPlace compactRows[] = {
    {"Text1", 120, 950, 225},  {"Text2", 1200, 950, 225}, {"Text3", 2440, 400, 225},
    {"Text4", 3120, 760, 225}, {"Text5", 3980, 760, 225}, {"Label5", 4820, 855, 150},
};

constexpr FontChange sansSerif8{Face::MsSansSerif, 8};
constexpr FontChange serif6{Face::MsSerif, 6};
constexpr FontChange size10{std::nullopt, 10};
constexpr FontChange size8{std::nullopt, 8};

// clang-format off
constexpr ControlPlace standardControls[] = {
    {"Label1",    120,  std::nullopt, 1470, 195,  sansSerif8, model::russianTexts.label1},
    {"Label2",    1800, std::nullopt, 1350, 195,  sansSerif8, model::russianTexts.label2},
    {"Label3",    3270, std::nullopt, 690,  195,  sansSerif8, nullptr},
    {"Label4(0)", 4080, std::nullopt, 2340, 195,  sansSerif8, nullptr},
    {"Label7",    7740, std::nullopt, 1800, 480,  size10,     nullptr},
    {"Text6",     7740, 600,          1935, 1215, size10,     nullptr},
    {"label6",    7740, 1980,         1770, 660,  size10,     nullptr},
    {"Label9(0)", 7740, 2940,         1695, 300,  size10,     nullptr},
    {"Text7",     7740, 3240,         1695, 1335, size10,     nullptr},
    {"Label9(1)", 7740, 4740,         1200, 300,  size10,     nullptr},
    {"Text8",     7740, 5040,         1695, 1155, size10,     nullptr},
    {"Command1",  7800, 6540,         1695, 315,  sansSerif8, nullptr},
    {"Command2",  7800, 6960,         1695, 315,  sansSerif8, nullptr},
    {"Command4",  7800, 7500,         1695, 315,  sansSerif8, nullptr},
    {"Command3",  7800, 7920,         1695, 315,  sansSerif8, nullptr},
    {"OverlapWarning", 7800, 8340,   1695, 600,  sansSerif8, nullptr},
    {"EntryWarning",   7800, 8940,   1695, 450,  sansSerif8, nullptr},
    {"RecoveryWarning", 7800, 9390,  1695, 600,  sansSerif8, nullptr},
};

constexpr ControlPlace compactControls[] = {
    {"Label1",    30,   std::nullopt, 1210, 150,  serif6, model::fixedTexts.compactLabel1},
    {"Label2",    1200, std::nullopt, 1110, 150,  serif6, model::fixedTexts.compactLabel2},
    {"Label3",    2250, std::nullopt, 800,  150,  serif6, nullptr},
    {"Label4(0)", 3000, std::nullopt, 1960, 150,  serif6, nullptr},
    {"Label7",    5800, std::nullopt, 1440, 420,  size8,  nullptr},
    {"Text6",     5800, 540,          1455, 1035, size8,  nullptr},
    {"label6",    5800, 1680,         1425, 435,  size8,  nullptr},
    {"Label9(0)", 5800, 2200,         1170, 195,  size8,  nullptr},
    {"Text7",     5800, 2440,         1395, 855,  size8,  nullptr},
    {"Label9(1)", 5800, 3420,         825,  195,  size8,  nullptr},
    {"Text8",     5800, 3660,         1395, 855,  size8,  nullptr},
    {"Command1",  5900, 4620,         1225, 195,  serif6, nullptr},
    {"Command2",  5900, 4860,         1225, 195,  serif6, nullptr},
    {"Command4",  5900, 5100,         1225, 195,  serif6, nullptr},
    {"Command3",  5900, 5340,         1225, 195,  serif6, nullptr},
    {"OverlapWarning", 5800, 5580,   1425, 435,  size8,  nullptr},
    {"EntryWarning",   5800, 6015,   1425, 435,  size8,  nullptr},
    {"RecoveryWarning", 5800, 6450,  1425, 300,  size8,  nullptr},
};
// clang-format on

constexpr Layout standard{standardRows, 210, 330, sansSerif8, standardControls, 9855, 10950};
constexpr Layout compact{compactRows, 210, 240, serif6, compactControls, 7485, 6080};

} // namespace

const Layout& compactLayout() {
    return compact;
}

const Layout& standardLayout() {
    return standard;
}

} // namespace ui
