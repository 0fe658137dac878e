#include "Captions.h"

#include "model/LanguageTexts.h"

namespace ui {

namespace {

// clang-format off
constexpr Caption captions[] = {
    {MenuItem::MyFile, &model::LanguageTexts::myFile},
    {MenuItem::NewSchet, &model::LanguageTexts::newSchet},
    {MenuItem::SaveFile, &model::LanguageTexts::saveFile},
    {MenuItem::OpenFile, &model::LanguageTexts::openFile},
    {MenuItem::Raschet, &model::LanguageTexts::raschet},
    {MenuItem::SelectArboiten, &model::LanguageTexts::selectArboiten},
    {MenuItem::Option1, &model::LanguageTexts::option1},
    {MenuItem::tippredpr, &model::LanguageTexts::tippredpr},
    {MenuItem::gragd, &model::LanguageTexts::gragd},
    {MenuItem::Sila, &model::LanguageTexts::sila},
    {MenuItem::Monit, &model::LanguageTexts::monit},
    {MenuItem::Monit600, &model::LanguageTexts::monit600},
    {MenuItem::kof05, &model::LanguageTexts::kof05},
    {MenuItem::dayout, &model::LanguageTexts::dayout},
    {MenuItem::Shet2, &model::LanguageTexts::shet2},
    {MenuItem::SelPeriod, &model::LanguageTexts::selPeriod},
    {MenuItem::SelInterval, &model::LanguageTexts::selInterval},
    {MenuItem::EditStr, &model::LanguageTexts::editStr},
    {MenuItem::AddStr, &model::LanguageTexts::addStr},
    {MenuItem::DelStr, &model::LanguageTexts::delStr},
    {MenuItem::StartPrint, &model::LanguageTexts::startPrint},
    {MenuItem::MyHelp, &model::LanguageTexts::myHelp},
    {MenuItem::MyContestHelp, &model::LanguageTexts::myContestHelp},
    {MenuItem::HelpOnline, &model::LanguageTexts::helpOnline},
    {MenuItem::MyAbout, &model::LanguageTexts::myAbout},
    {MenuItem::Exit1, &model::LanguageTexts::exit1},
    {Panel::StartHeading, &model::LanguageTexts::label1},
    {Panel::EndHeading, &model::LanguageTexts::label2},
    {Panel::CoefficientHeading, &model::LanguageTexts::label3},
    {Panel::ResultsHeading, &model::LanguageTexts::label4_0},
    {Panel::NameHeading, &model::LanguageTexts::label7},
    {Panel::TotalsHeading, &model::LanguageTexts::label6},
    {Panel::PreferentialHeading, &model::LanguageTexts::label9_1},
    {Panel::CalendarHeading, &model::LanguageTexts::label9_0},
    {TotalText{model::Field::CalendarTotal}, &model::LanguageTexts::emptyTotal},
    {TotalText{model::Field::PreferentialTotal}, &model::LanguageTexts::emptyTotal},
    {Panel::InsertButton, &model::LanguageTexts::command1},
    {Panel::DeleteButton, &model::LanguageTexts::command2},
    {Panel::PrintButton, &model::LanguageTexts::command4},
    {RowMarkers{}, &model::LanguageTexts::label5},
    {RowTooltips{model::Field::CalendarResult}, &model::LanguageTexts::text5Tip},
    {RowTooltips{model::Field::PreferentialResult}, &model::LanguageTexts::text4Tip},
    {Panel::OverlapWarning, &model::LanguageTexts::overlapWarning},
    {MenuItem::Undo, &model::LanguageTexts::undo},
    {MenuItem::Redo, &model::LanguageTexts::redo},
    {MenuItem::RecentFiles, &model::LanguageTexts::recentFiles},
    {MenuItem::CopyTable, &model::LanguageTexts::copyTable},
    {MenuItem::PastePeriods, &model::LanguageTexts::pastePeriods},
};

constexpr TypeCaption typeCaptions[] = {
    {Panel::TotalsHeading, model::fixedTexts.civilLabel6, model::russianTexts.label6},
    {Panel::CalendarHeading, model::fixedTexts.civilLabel9_0, model::russianTexts.label9_0},
    {Panel::PreferentialHeading, model::fixedTexts.civilLabel9_1, model::russianTexts.label9_1},
};

// clang-format on

} // namespace

std::span<const Caption> captionTable() {
    return captions;
}

std::span<const TypeCaption> enterpriseTypeCaptions() {
    return typeCaptions;
}

} // namespace ui
