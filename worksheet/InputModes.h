#pragma once

#include "FieldBehaviour.h"

#include <array>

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
    // In interval entry: whether an interval has been typed, a preferential
    // result that is not empty and not the one period entry left there.
    bool intervalsTyped() const;

private:
    void enterPeriodEntry(bool discardTypedValues);

    model::Worksheet& sheet_;
    FieldBehaviour& behaviour_;
    View& view_;
    std::array<model::Text, model::Worksheet::rowCount> periodResults_;
};

} // namespace worksheet
