/*
 * Switches the controls, the totals shown and the file commands between the two input modes.
 * SelInterval_Click copies the preferential results into periodResults_, which intervalsTyped
 * later compares with the worksheet. Both ways back go through enterPeriodEntry, which either
 * recalculates the rows or leaves their texts alone.
 */
#include "InputModes.h"

namespace worksheet {

void InputModes::SelInterval_Click() {
    for (int i = 0; i < model::Worksheet::rowCount; ++i)
        periodResults_[static_cast<std::size_t>(i)] = sheet_.row(i).preferentialResult;
    // Starts from the totals shown now, so that a total not named here keeps its state.
    TotalsShown totals = behaviour_.totalsShown();
    totals.preferential = true;
    totals.calendar = false;
    behaviour_.showTotals(totals);
    view_.setFileCommandsEnabled(false);
    view_.markInputMode(model::InputMode::Interval);
    view_.setPeriodEntryShown(false);
    // The overlap marks are period entry's; they come back with its next check.
    view_.showOverlaps({});
}

bool InputModes::intervalsTyped() const {
    if (view_.options().inputMode != model::InputMode::Interval)
        return false;
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        const model::Text& result = sheet_.row(i).preferentialResult;
        // If period entry left 10, then 10 or an empty field is not typed, while 12 is.
        if (!result.empty() && result != periodResults_[static_cast<std::size_t>(i)])
            return true;
    }
    return false;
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
            // Only this field is emptied; dates and coefficients stay and feed the calculation
            // that follows.
            sheet_.setText(model::Field::PreferentialResult, i, {});
            calculation.calculateRow(i);
        }
    });
    behaviour_.allRowsCalculated();
}

} // namespace worksheet
