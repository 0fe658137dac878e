#pragma once

#include "View.h"
#include "calc/CalculationHost.h"

#include <functional>

namespace worksheet {

// The calculation's questions answered by the screen. Its totals are shown
// as a group once a pass has written one in period entry; interval entry
// keeps its own total in view.
class ViewCalculationHost final : public calc::CalculationHost {
public:
    ViewCalculationHost(View& view, std::function<void()> showAllTotals,
                        std::function<void()> rowsChecked)
        : view_(view), showAllTotals_(std::move(showAllTotals)),
          rowsChecked_(std::move(rowsChecked)) {}

    model::Options options() const override { return view_.options(); }
    void showPeriodError(int row) override { view_.showPeriodError(row); }
    void totalsRefreshed(const model::Options& options) override {
        if (options.inputMode == model::InputMode::Period)
            showAllTotals_();
    }
    // Only period entry marks overlapping periods.
    void showOverlaps(const calc::Overlaps& overlaps) override {
        view_.showOverlaps(
            view_.options().inputMode == model::InputMode::Period ? overlaps : calc::Overlaps{});
        rowsChecked_();
    }

private:
    View& view_;
    std::function<void()> showAllTotals_;
    std::function<void()> rowsChecked_; // after a pass that calculated rows
};

} // namespace worksheet
