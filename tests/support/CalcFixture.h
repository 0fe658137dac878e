#pragma once

#include "support/WiredCalculation.h"

#include <gtest/gtest.h>

class CalcFixture : public ::testing::Test, protected WiredCalculation {
protected:
    // Writes the coefficient while the dates are empty, so that its change
    // rule calculates nothing; the test calculates when it means to.
    void setRow(int row, const char16_t* start, const char16_t* end, const char16_t* k) {
        sheet.setText(model::Field::StartDate, row, u"");
        sheet.setText(model::Field::Coefficient, row, k);
        sheet.setText(model::Field::StartDate, row, start);
        sheet.setText(model::Field::EndDate, row, end);
    }
};
