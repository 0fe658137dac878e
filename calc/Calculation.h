#pragma once

#include "CalculationHost.h"
#include "model/Worksheet.h"

namespace calc {

// The calculation of the worksheet: reads the row texts afresh every time and
// writes results and totals back as texts. Writing an empty coefficient's "1"
// goes through the worksheet, so whoever watches the coefficient (the field
// behaviour) runs its nested calculation before this one goes on.
class Calculation {
public:
    Calculation(model::Worksheet& sheet, CalculationHost& host) : sheet_(sheet), host_(host) {}

    void calculateCalendar(int row);
    void calculateRow(int row);
    void refreshCalendarTotal();
    void refreshPreferentialTotal(int row);
    void recalculateAll();

private:
    void showTotalsGroupInPeriodEntry(const Options& options);

    model::Worksheet& sheet_;
    CalculationHost& host_;
};

} // namespace calc
