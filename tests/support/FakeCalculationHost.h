/*
 * Stands in for the window behind a calculation: the test sets the options to hand out, then reads
 * the counters to see how often each call came.
 */
#pragma once

#include "calc/CalculationHost.h"

// Records what the calculation asks of the window.
struct FakeCalculationHost : calc::CalculationHost {
    model::Options current;
    int periodErrors = 0;
    int totalsRefreshes = 0;
    int overlapChecks = 0;
    calc::Overlaps overlaps;
    // Mutable because options() is const and still counts its calls.
    mutable int optionReads = 0;

    model::Options options() const override {
        ++optionReads;
        return current;
    }
    void showPeriodError(int) override { ++periodErrors; }
    void totalsRefreshed(const model::Options&) override { ++totalsRefreshes; }
    void showOverlaps(const calc::Overlaps& found) override {
        ++overlapChecks;
        overlaps = found;
    }
};
