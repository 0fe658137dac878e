#pragma once

#include "calc/Calculation.h"
#include "model/Worksheet.h"
#include "support/FakeCalculationHost.h"

// A worksheet with the calculation and the coefficient's change rule: a
// changed coefficient recalculates its row, as the field behaviour does.
struct WiredCalculation {
    WiredCalculation() {
        sheet.addObserver([this](model::Field f, int row) {
            if (f == model::Field::Coefficient)
                calculation.calculateRow(row);
        });
    }

    model::Worksheet sheet;
    FakeCalculationHost host;
    calc::Calculation calculation{sheet, host};
};
