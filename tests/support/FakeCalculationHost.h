#pragma once

#include "calc/CalculationHost.h"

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
