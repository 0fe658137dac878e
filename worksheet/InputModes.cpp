#include "InputModes.h"

#include <string>

namespace worksheet {

namespace {

std::string rowControl(const char* column, int row) {
    return std::string(column) + '(' + std::to_string(row) + ')';
}

} // namespace

void InputModes::setFileItemsEnabled(bool enabled) {
    for (const char* item : {"Raschet", "SaveFile", "OpenFile"})
        view_.setMenuItemEnabled(item, enabled);
}

void InputModes::setPeriodHeadingsVisible(bool visible) {
    for (const char* name : {"Label1", "Label2", "Label3", "Label9(0)", "Label9(1)", "Text7"})
        view_.setControlVisible(name, visible);
}

void InputModes::SelInterval_Click() {
    view_.setControlVisible("Text8", true);
    setFileItemsEnabled(false);
    view_.setMenuItemChecked("SelPeriod", false);
    view_.setMenuItemChecked("SelInterval", true);
    setPeriodHeadingsVisible(false);
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        for (const char* column : {"Text1", "Text2", "Text3"})
            view_.setControlVisible(rowControl(column, i), false);
        view_.setPreferentialResultEditable(i, true);
        view_.setControlVisible(rowControl("Text5", i), false);
        view_.setControlVisible(rowControl("Label5", i), false);
    }
}

void InputModes::SelPeriod_Click() {
    enterPeriodEntry(true);
}

void InputModes::showMode(model::InputMode mode) {
    if (mode == model::InputMode::Interval)
        SelInterval_Click();
    else
        enterPeriodEntry(false);
}

void InputModes::enterPeriodEntry(bool discardTypedValues) {
    setFileItemsEnabled(true);
    view_.setMenuItemChecked("SelInterval", false);
    view_.setMenuItemChecked("SelPeriod", true);
    setPeriodHeadingsVisible(true);
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        for (const char* column : {"Text1", "Text2", "Text3"})
            view_.setControlVisible(rowControl(column, i), true);
        view_.setPreferentialResultEditable(i, false);
        if (discardTypedValues)
            sheet_.setText(model::Field::PreferentialResult, i, {});
        view_.setControlVisible(rowControl("Text5", i), true);
        if (discardTypedValues)
            calculation_.calculateRow(i);
        view_.setControlVisible(rowControl("Label5", i), true);
    }
}

} // namespace worksheet
