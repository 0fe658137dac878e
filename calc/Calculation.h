#pragma once

#include "CalculationHost.h"
#include "model/Worksheet.h"

#include <array>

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
    // Both totals from the rows' result texts, with no row rule applied: for
    // when only their language has changed.
    void refreshTotals();
    void recalculateAll();

    // A held row is left alone by calculateCalendar and calculateRow: its
    // texts are being written one by one and are not yet a period. Holds
    // nest; the holder calculates the row itself once it releases it.
    void holdRow(int row) { ++holds_.at(static_cast<std::size_t>(row)); }
    void releaseRow(int row) { --holds_.at(static_cast<std::size_t>(row)); }

private:
    bool isHeld(int row) const { return holds_.at(static_cast<std::size_t>(row)) > 0; }

    // The overlap check runs once, when the outermost calculation ends: a
    // recalculation of all rows and the nested row calculations it starts
    // make one pass.
    class Pass;
    void calculateRowTexts(int row);
    void showTotalsGroupInPeriodEntry(const Options& options);
    void writeTotal(model::Field total, model::Field results, model::UiLanguage language);

    model::Worksheet& sheet_;
    CalculationHost& host_;
    std::array<int, model::Worksheet::rowCount> holds_{};
    int passDepth_ = 0;
};

} // namespace calc
