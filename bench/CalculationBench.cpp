#include "calc/Calculation.h"

#include <benchmark/benchmark.h>

using model::Field;

namespace {

struct QuietHost : calc::CalculationHost {
    calc::Options options() const override { return {}; }
    void showPeriodError() override {}
    void showTotalsGroup() override {}
    void refreshNoteMarkers() override {}
};

// A worksheet wired as the window wires it: a changed coefficient recalculates its row.
struct Bench {
    model::Worksheet sheet;
    QuietHost host;
    calc::Calculation calculation{sheet, host};

    Bench() {
        sheet.addObserver([this](Field f, int row) {
            if (f == Field::Coefficient)
                calculation.calculateRow(row);
        });
    }

    void fill(const char16_t* start, const char16_t* end, const char16_t* k) {
        for (int i = 0; i < model::Worksheet::rowCount; ++i) {
            sheet.setText(Field::StartDate, i, start);
            sheet.setText(Field::EndDate, i, end);
            sheet.setText(Field::Coefficient, i, k);
        }
    }
};

void calculateRowWith(benchmark::State& state, const char16_t* k) {
    Bench bench;
    bench.fill(u"01.09.1990", u"17.03.2004", k);
    for (auto _ : state)
        bench.calculation.calculateRow(7);
}

void BM_calculateRow_integer(benchmark::State& s) {
    calculateRowWith(s, u"2");
}
void BM_calculateRow_tenths(benchmark::State& s) {
    calculateRowWith(s, u"1.5");
}
void BM_calculateRow_dayCount(benchmark::State& s) {
    calculateRowWith(s, u"1.25");
}
BENCHMARK(BM_calculateRow_integer);
BENCHMARK(BM_calculateRow_tenths);
BENCHMARK(BM_calculateRow_dayCount);

void recalculateAllWith(benchmark::State& state, const char16_t* start, const char16_t* end,
                        const char16_t* k) {
    Bench bench;
    bench.fill(start, end, k);
    for (auto _ : state)
        bench.calculation.recalculateAll();
}

void BM_recalculateAll_normal(benchmark::State& s) {
    recalculateAllWith(s, u"01.09.1990", u"17.03.2004", u"1.5");
}
void BM_recalculateAll_hugeCoefficient(benchmark::State& s) {
    recalculateAllWith(s, u"01.09.1990", u"17.03.2004", u"9e99");
}
void BM_recalculateAll_hugeYear(benchmark::State& s) {
    recalculateAllWith(s, u"01.09.1990", u"17.03.9e99", u"1.25");
}
void BM_recalculateAll_tinyCoefficient(benchmark::State& s) {
    recalculateAllWith(s, u"01.09.1990", u"17.03.2004", u"1e-9");
}
void BM_recalculateAll_hexCoefficient(benchmark::State& s) {
    recalculateAllWith(s, u"01.09.1990", u"17.03.2004", u"&HFF");
}
BENCHMARK(BM_recalculateAll_normal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_hugeCoefficient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_hugeYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_tinyCoefficient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_hexCoefficient)->Unit(benchmark::kMicrosecond);

} // namespace
