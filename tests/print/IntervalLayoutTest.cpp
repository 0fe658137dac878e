/*
 * Compares the complete step list of an interval-mode report with one written out by hand, once
 * for each interface language. Both reports come from the same worksheet, so the caption of the
 * total is the one thing allowed to differ.
 */
#include "ReportSupport.h"
#include "print/Report.h"

#include <gtest/gtest.h>

using model::Field;
using model::InputMode;
using model::UiLanguage;
using print::EmptyLine;
using print::EndJob;
using print::Report;
using print::Rule;
using print::SetBold;
using print::SetFontSize;

namespace {

TEST(IntervalLayout, ListsTheFilledIntervalsInBothLanguages) {
    struct Case {
        UiLanguage language;
        const char16_t* caption;
    };
    const Case cases[] = {
        {UiLanguage::Russian, u"Итого выслуга"},
        {UiLanguage::Ukrainian, u"Вислуга рокiв складає"},
    };
    // Rows 0, 2 and 29 have a preferential result and print one line each, in row order. Row 1 has
    // dates and a note and row 3 a coefficient, but without that result they leave no trace, not
    // even an empty line. The calendar total is filled to show that this layout leaves it out.
    model::Worksheet sheet;
    sheet.setText(Field::EmployeeName, u"Петренко П.П.");
    sheet.setText(Field::PreferentialResult, 0, u"02-00-00");
    sheet.setText(Field::StartDate, 1, u"01.01.2000");
    sheet.setText(Field::EndDate, 1, u"31.12.2000");
    sheet.setText(Field::Note, 1, u"no interval here");
    sheet.setText(Field::PreferentialResult, 2, u"00-06-15");
    sheet.setText(Field::Coefficient, 3, u"2");
    sheet.setText(Field::PreferentialResult, 29, u"01-01-01");
    sheet.setText(Field::CalendarTotal, u"not printed");
    sheet.setText(Field::PreferentialTotal, u"03 лет           07 месяцев  16 дней");
    // The heading and the stored total stay in Russian for both languages, as the total is printed
    // exactly as the worksheet holds it.
    for (const Case& c : cases) {
        const Report expected{
            print::Orientation::Portrait,
            {
                SetFontSize{10},
                SetBold{false},
                EmptyLine{},
                EmptyLine{},
                SetBold{true},
                SetFontSize{14},
                line({at(5, u"Петренко П.П.")}),
                SetFontSize{10},
                EmptyLine{},
                line({at(5, u"Интервал")}),
                SetBold{false},
                EmptyLine{},
                line({at(5, u"02-00-00")}),
                line({at(5, u"00-06-15")}),
                line({at(5, u"01-01-01")}),
                EmptyLine{},
                Rule{1, 86},
                SetBold{true},
                line({at(5, c.caption), at(25, u"03 лет           07 месяцев  16 дней")}),
                SetBold{false},
                EndJob{},
            }};
        EXPECT_EQ(print::buildReport(sheet, InputMode::Interval, c.language), expected);
    }
}

} // namespace
