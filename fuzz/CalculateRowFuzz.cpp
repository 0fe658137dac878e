#include "FuzzTexts.h"
#include "calc/Calculation.h"
#include "calc/EntryMarks.h"
#include "model/ReadLeadingNumber.h"

#include <cstdint>
#include <cstdlib>

namespace {

using model::Field;

struct QuietHost : calc::CalculationHost {
    model::Options chosen;
    model::Options options() const override { return chosen; }
    void showPeriodError(int) override {}
    void totalsRefreshed(const model::Options&) override {}
    void showOverlaps(const calc::Overlaps&) override {}
};

// No exponent reaches past the saturation bound, so no result text is longer
// than a number of that many digits in each of its three parts.
constexpr std::size_t longestResult = 3 * (model::maxExponent + 64);

} // namespace

// Two rows of any texts under any options: the row calculation ends, and its
// results and the totals stay within what the fields hold; the marks of the
// texts are decided and worded without fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    QuietHost host;
    host.chosen.enterpriseType =
        input.ConsumeBool() ? model::EnterpriseType::Force : model::EnterpriseType::Civil;
    host.chosen.dayout = input.ConsumeBool();
    host.chosen.kof05 = input.ConsumeBool();
    model::Worksheet sheet;
    calc::Calculation calculation(sheet, host);
    for (const int row : {0, 29}) {
        sheet.setText(Field::StartDate, row, nextText(input));
        sheet.setText(Field::EndDate, row, nextText(input));
        sheet.setText(Field::Coefficient, row, nextText(input));
    }
    calculation.calculateRow(0);
    calculation.calculateRow(29);
    for (const int row : {0, 29}) {
        if (sheet.text(Field::PreferentialResult, row).size() > 8 ||
            sheet.text(Field::CalendarResult, row).size() > longestResult)
            std::abort();
    }
    const model::DateFields today{model::Number(19), model::Number(12), model::Number(2026)};
    for (const int row : {0, 29}) {
        const calc::RowEntryMarks marks = calc::entryMarks(sheet.row(row), today);
        for (const calc::EntryMark* mark : {&marks.startDate, &marks.endDate, &marks.coefficient})
            if (calc::entryMarkText(*mark, model::UiLanguage::Ukrainian).size() > 64)
                std::abort();
    }
    if (sheet.calendarTotal().size() > 4 * longestResult ||
        sheet.preferentialTotal().size() > 4 * longestResult)
        std::abort();
    return 0;
}
