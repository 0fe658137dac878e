#include "Captions.h"

#include "model/LanguageTexts.h"

namespace ui {

namespace {

// clang-format off
constexpr Caption captions[] = {
    {Target::Window, "MainForm", &model::LanguageTexts::title},
    {Target::MenuItem, "MyFile", &model::LanguageTexts::myFile},
    {Target::MenuItem, "NewSchet", &model::LanguageTexts::newSchet},
    {Target::MenuItem, "SaveFile", &model::LanguageTexts::saveFile},
    {Target::MenuItem, "OpenFile", &model::LanguageTexts::openFile},
    {Target::MenuItem, "Raschet", &model::LanguageTexts::raschet},
    {Target::MenuItem, "SelectArboiten", &model::LanguageTexts::selectArboiten},
    {Target::MenuItem, "Option1", &model::LanguageTexts::option1},
    {Target::MenuItem, "tippredpr", &model::LanguageTexts::tippredpr},
    {Target::MenuItem, "gragd", &model::LanguageTexts::gragd},
    {Target::MenuItem, "Sila", &model::LanguageTexts::sila},
    {Target::MenuItem, "Monit", &model::LanguageTexts::monit},
    {Target::MenuItem, "Monit600", &model::LanguageTexts::monit600},
    {Target::MenuItem, "kof05", &model::LanguageTexts::kof05},
    {Target::MenuItem, "dayout", &model::LanguageTexts::dayout},
    {Target::MenuItem, "Shet2", &model::LanguageTexts::shet2},
    {Target::MenuItem, "SelPeriod", &model::LanguageTexts::selPeriod},
    {Target::MenuItem, "SelInterval", &model::LanguageTexts::selInterval},
    {Target::MenuItem, "EditStr", &model::LanguageTexts::editStr},
    {Target::MenuItem, "AddStr", &model::LanguageTexts::addStr},
    {Target::MenuItem, "DelStr", &model::LanguageTexts::delStr},
    {Target::MenuItem, "StartPrint", &model::LanguageTexts::startPrint},
    {Target::MenuItem, "MyHelp", &model::LanguageTexts::myHelp},
    {Target::MenuItem, "MyContestHelp", &model::LanguageTexts::myContestHelp},
    {Target::MenuItem, "HelpOnline", &model::LanguageTexts::helpOnline},
    {Target::MenuItem, "MyAbout", &model::LanguageTexts::myAbout},
    {Target::MenuItem, "Exit1", &model::LanguageTexts::exit1},
    {Target::Control, "Label1", &model::LanguageTexts::label1},
    {Target::Control, "Label2", &model::LanguageTexts::label2},
    {Target::Control, "Label3", &model::LanguageTexts::label3},
    {Target::Control, "Label4(0)", &model::LanguageTexts::label4_0},
    {Target::Control, "Label7", &model::LanguageTexts::label7},
    {Target::Control, "label6", &model::LanguageTexts::label6},
    {Target::Control, "Label9(1)", &model::LanguageTexts::label9_1},
    {Target::Control, "Label9(0)", &model::LanguageTexts::label9_0},
    {Target::TotalField, "Text7", &model::LanguageTexts::emptyTotal},
    {Target::TotalField, "Text8", &model::LanguageTexts::emptyTotal},
    {Target::Control, "Command1", &model::LanguageTexts::command1},
    {Target::Control, "Command2", &model::LanguageTexts::command2},
    {Target::Control, "Command4", &model::LanguageTexts::command4},
    {Target::RowMarker, "Label5", &model::LanguageTexts::label5},
    {Target::RowTooltip, "Text5", &model::LanguageTexts::text5Tip},
    {Target::RowTooltip, "Text4", &model::LanguageTexts::text4Tip},
    {Target::Control, "OverlapWarning", &model::LanguageTexts::overlapWarning},
    {Target::MenuItem, "Undo", &model::LanguageTexts::undo},
    {Target::MenuItem, "Redo", &model::LanguageTexts::redo},
    {Target::MenuItem, "RecentFiles", &model::LanguageTexts::recentFiles},
    {Target::MenuItem, "CopyTable", &model::LanguageTexts::copyTable},
    {Target::MenuItem, "PastePeriods", &model::LanguageTexts::pastePeriods},
};

constexpr TypeCaption typeCaptions[] = {
    {"MainForm", model::fixedTexts.civilTitle, model::russianTexts.title},
    {"label6", model::fixedTexts.civilLabel6, model::russianTexts.label6},
    {"Label9(0)", model::fixedTexts.civilLabel9_0, model::russianTexts.label9_0},
    {"Label9(1)", model::fixedTexts.civilLabel9_1, model::russianTexts.label9_1},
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
