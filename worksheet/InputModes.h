#pragma once

#include "FieldBehaviour.h"

namespace worksheet {

// Period entry (dates and coefficients, results computed) and interval entry
// (finished preferential lengths typed and added up). Each switch does its
// whole work even when its mode is already in force.
class InputModes {
public:
    InputModes(model::Worksheet& sheet, FieldBehaviour& behaviour, View& view)
        : sheet_(sheet), behaviour_(behaviour), view_(view) {}

    void SelInterval_Click();
    // Discards every typed value: each row is emptied and recalculated.
    void SelPeriod_Click();
    // Shows the mode's controls and marks without touching a text, as an
    // undo does before it puts the texts back.
    void showMode(model::InputMode mode);

private:
    void enterPeriodEntry(bool discardTypedValues);

    model::Worksheet& sheet_;
    FieldBehaviour& behaviour_;
    View& view_;
};

} // namespace worksheet
