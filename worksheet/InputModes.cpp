#include "InputModes.h"

namespace worksheet {

void InputModes::SelInterval_Click() {
    TotalsShown totals = behaviour_.totalsShown();
    totals.preferential = true;
    totals.calendar = false;
    behaviour_.showTotals(totals);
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
    TotalsShown totals = behaviour_.totalsShown();
    totals.calendar = true;
    behaviour_.showTotals(totals);
    view_.setPeriodEntryShown(true);
    if (!discardTypedValues)
        return;
    calc::Calculation& calculation = behaviour_.calculation();
    calculation.inOnePass([&] {
        for (int i = 0; i < model::Worksheet::rowCount; ++i) {
            sheet_.setText(model::Field::PreferentialResult, i, {});
            calculation.calculateRow(i);
        }
    });
}

} // namespace worksheet
