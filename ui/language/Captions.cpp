/*
 * Ties each control, menu item or row field to the text it shows, as two constant tables handed
 * out as spans. The first stores pointers to members of WindowTexts rather than texts, so one row
 * serves every language: the reader applies the pointer to the table of the language it wants. The
 * second stores finished texts, because its captions depend on the enterprise type and not on the
 * language.
 */
#include "Captions.h"

#include "FixedTexts.h"
#include "WindowTexts.h"

namespace ui {

namespace {

// clang-format off
constexpr Caption captions[] = {
    {MenuItem::MyFile, &WindowTexts::myFile},
    {MenuItem::NewSchet, &WindowTexts::newSchet},
    {MenuItem::SaveFile, &WindowTexts::saveFile},
    {MenuItem::OpenFile, &WindowTexts::openFile},
    {MenuItem::Raschet, &WindowTexts::raschet},
    {MenuItem::SelectArboiten, &WindowTexts::selectArboiten},
    {MenuItem::Option1, &WindowTexts::option1},
    {MenuItem::tippredpr, &WindowTexts::tippredpr},
    {MenuItem::gragd, &WindowTexts::gragd},
    {MenuItem::Sila, &WindowTexts::sila},
    {MenuItem::Monit, &WindowTexts::monit},
    {MenuItem::Monit600, &WindowTexts::monit600},
    {MenuItem::kof05, &WindowTexts::kof05},
    {MenuItem::dayout, &WindowTexts::dayout},
    {MenuItem::Shet2, &WindowTexts::shet2},
    {MenuItem::SelPeriod, &WindowTexts::selPeriod},
    {MenuItem::SelInterval, &WindowTexts::selInterval},
    {MenuItem::EditStr, &WindowTexts::editStr},
    {MenuItem::AddStr, &WindowTexts::addStr},
    {MenuItem::DelStr, &WindowTexts::delStr},
    {MenuItem::StartPrint, &WindowTexts::startPrint},
    {MenuItem::MyHelp, &WindowTexts::myHelp},
    {MenuItem::MyContestHelp, &WindowTexts::myContestHelp},
    {MenuItem::HelpOnline, &WindowTexts::helpOnline},
    {MenuItem::MyAbout, &WindowTexts::myAbout},
    {MenuItem::Exit1, &WindowTexts::exit1},
    {Panel::StartHeading, &WindowTexts::label1},
    {Panel::EndHeading, &WindowTexts::label2},
    {Panel::CoefficientHeading, &WindowTexts::label3},
    {Panel::ResultsHeading, &WindowTexts::label4_0},
    {Panel::NameHeading, &WindowTexts::label7},
    {Panel::TotalsHeading, &WindowTexts::label6},
    {Panel::PreferentialHeading, &WindowTexts::label9_1},
    {Panel::CalendarHeading, &WindowTexts::label9_0},
    {TotalText{model::Field::CalendarTotal}, &WindowTexts::emptyTotal},
    {TotalText{model::Field::PreferentialTotal}, &WindowTexts::emptyTotal},
    {Panel::InsertButton, &WindowTexts::command1},
    {Panel::DeleteButton, &WindowTexts::command2},
    {Panel::PrintButton, &WindowTexts::command4},
    {RowMarkers{}, &WindowTexts::label5},
    {RowTooltips{model::Field::CalendarResult}, &WindowTexts::text5Tip},
    {RowTooltips{model::Field::PreferentialResult}, &WindowTexts::text4Tip},
    {Panel::OverlapWarning, &WindowTexts::overlapWarning},
    {MenuItem::Undo, &WindowTexts::undo},
    {MenuItem::Redo, &WindowTexts::redo},
    {MenuItem::RecentFiles, &WindowTexts::recentFiles},
    {MenuItem::CopyTable, &WindowTexts::copyTable},
    {MenuItem::PastePeriods, &WindowTexts::pastePeriods},
};

// Each row holds the control, then the civil text, then the force structures' one; both texts have
// the same type, so swapping them would still compile. For example, the calendar heading reads
// "календарный" for a civil institution and takes label9_0 of the Russian table otherwise. The
// same three panels stand in the table above with the same members, so the force text equals what
// the Russian language sets.
constexpr TypeCaption typeCaptions[] = {
    {Panel::TotalsHeading, fixedTexts.civilLabel6, russianWindowTexts.label6},
    {Panel::CalendarHeading, fixedTexts.civilLabel9_0, russianWindowTexts.label9_0},
    {Panel::PreferentialHeading, fixedTexts.civilLabel9_1, russianWindowTexts.label9_1},
};

// clang-format on

} // namespace

// The span views a constant with static lifetime, so callers may keep it. Its order is the order
// of the rows above.
std::span<const Caption> captionTable() {
    return captions;
}

// Also a view of static data, valid for the whole run.
std::span<const TypeCaption> enterpriseTypeCaptions() {
    return typeCaptions;
}

} // namespace ui
