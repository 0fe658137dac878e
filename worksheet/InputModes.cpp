#include "InputModes.h"

namespace worksheet {

void InputModes::SelInterval_Click() {
    view_.setFileCommandsEnabled(false);
    view_.markInputMode(model::InputMode::Interval);
    view_.setPeriodEntryShown(false);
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
    view_.setFileCommandsEnabled(true);
    view_.markInputMode(model::InputMode::Period);
    view_.setPeriodEntryShown(true);
    if (!discardTypedValues)
        return;
    calculation_.inOnePass([this] {
        for (int i = 0; i < model::Worksheet::rowCount; ++i) {
            sheet_.setText(model::Field::PreferentialResult, i, {});
            calculation_.calculateRow(i);
        }
    });
}

} // namespace worksheet
