#pragma once

#include "calc/Calculation.h"
#include "model/Worksheet.h"

#include <gtest/gtest.h>

// Records what the calculation asks of the window.
struct FakeCalculationHost : calc::CalculationHost {
    calc::Options current;
    int periodErrors = 0;
    int totalsRefreshes = 0;
    int overlapChecks = 0;
    calc::Overlaps overlaps;
    mutable int optionReads = 0;

    calc::Options options() const override {
        ++optionReads;
        return current;
    }
    void showPeriodError() override { ++periodErrors; }
    void totalsRefreshed(const calc::Options&) override { ++totalsRefreshes; }
    void showOverlaps(const calc::Overlaps& found) override {
        ++overlapChecks;
        overlaps = found;
    }
};

// A worksheet with the calculation and the coefficient's change rule: a
// changed coefficient recalculates its row, as the field behaviour does.
class CalcFixture : public ::testing::Test {
protected:
    CalcFixture() {
        sheet.addObserver([this](model::Field f, int row) {
            if (f == model::Field::Coefficient)
                calculation.calculateRow(row);
        });
    }

    // Writes the coefficient while the dates are empty, so that its change
    // rule calculates nothing; the test calculates when it means to.
    void setRow(int row, const char16_t* start, const char16_t* end, const char16_t* k) {
        sheet.setText(model::Field::StartDate, row, u"");
        sheet.setText(model::Field::Coefficient, row, k);
        sheet.setText(model::Field::StartDate, row, start);
        sheet.setText(model::Field::EndDate, row, end);
    }

    model::Worksheet sheet;
    FakeCalculationHost host;
    calc::Calculation calculation{sheet, host};
};
