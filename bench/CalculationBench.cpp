/*
 * Times the calculation of a worksheet with Google Benchmark: one row, a coefficient keystroke,
 * the whole sheet and the overlap check alone. Each benchmark builds its own Bench and fills the
 * sheet before its loop, so the set-up is not timed and nothing carries over from another run. The
 * texts then go through sheet.setText, which also sets off the observers, so a loop that edits the
 * sheet times their work as well. Small registered functions choose the input texts and pass them
 * to shared helpers that hold the timed loops.
 */
#include "calc/EntryMarks.h"
#include "calc/Overlaps.h"
#include "support/WiredCalculation.h"

#include <benchmark/benchmark.h>
#include <string>

using model::Field;

namespace {

// A worksheet wired as the window wires it: a changed coefficient recalculates
// its row, and a changed date or coefficient has its row's marks decided.
struct Bench : WiredCalculation {
    // The observer captures this, so a Bench has to stay where it was built. The marks are used by
    // nobody here; DoNotOptimize keeps the compiler from dropping the work of deciding them.
    Bench() {
        sheet.addObserver([this](Field f, int row) {
            if (f == Field::StartDate || f == Field::EndDate || f == Field::Coefficient)
                benchmark::DoNotOptimize(calc::entryMarks(sheet.row(row), today));
        });
    }
    // A fixed day instead of the clock's, so that runs on different days decide the marks from the
    // same input.
    const model::DateFields today{model::Number(19), model::Number(12), model::Number(2026)};

    // Gives every row the same period and coefficient. Each setText notifies the observers, so
    // this belongs before a timed loop.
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
    // Nothing in the sheet changes between iterations: this is the cost of calculating a row again
    // from the same texts.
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
// No unit is set here, so these report in the library's default, nanoseconds; the whole-sheet runs
// below ask for microseconds.
BENCHMARK(BM_calculateRow_integer);
BENCHMARK(BM_calculateRow_tenths);
BENCHMARK(BM_calculateRow_dayCount);

// What a clerk's edit costs: a row's end date changes, then the row is
// calculated, so the overlap search has a change to look at.
void calculateRowAfterDateChange(benchmark::State& state, Bench& bench, const char16_t* end,
                                 const char16_t* laterEnd) {
    bool later = false;
    for (auto _ : state) {
        // Both callers fill row 7 with the text passed as end, so the first iteration writes what
        // is already there; from the second on, the two dates alternate and each write is a
        // change.
        bench.sheet.setText(Field::EndDate, 7, later ? laterEnd : end);
        later = !later;
        // Called explicitly because the wiring recalculates a row for a changed coefficient, not
        // for a changed date.
        bench.calculation.calculateRow(7);
    }
}
void BM_calculateRow_afterDateChange(benchmark::State& state) {
    Bench bench;
    bench.fill(u"01.09.1990", u"17.03.2004", u"2");
    calculateRowAfterDateChange(state, bench, u"17.03.2004", u"18.03.2004");
}
BENCHMARK(BM_calculateRow_afterDateChange);

// A keystroke in a coefficient field without the window: the changed text
// has its marks decided and recalculates its row.
void BM_coefficientKeystroke(benchmark::State& state) {
    Bench bench;
    bench.fill(u"01.09.1990", u"17.03.2004", u"1");
    bool half = false;
    for (auto _ : state) {
        // The sheet starts with 1 and the first write is 1.2, then 1.5, 1.2 and so on, so every
        // iteration is a real change. The recalculation comes from the wiring, hence no
        // calculateRow here.
        bench.sheet.setText(Field::Coefficient, 29, half ? u"1.5" : u"1.2");
        half = !half;
    }
}
BENCHMARK(BM_coefficientKeystroke);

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
model::Text yearStart(int year) {
    const std::string s = "01.01." + std::to_string(year);
    // Copies character by character into the wider text, which is right because digits and dots
    // are ASCII: 1987 gives 01.01.1987.
    return model::Text(s.begin(), s.end());
}

// Thirty consecutive years, none overlapping: every pair is compared in full.
void fillChronological(Bench& bench) {
    for (int i = 0; i < model::Worksheet::rowCount; ++i) {
        bench.sheet.setText(Field::StartDate, i, yearStart(1980 + i));
        // A row ends on the date the next one starts: row 0 runs from 01.01.1980 to 01.01.1981,
        // and row 1 starts on 01.01.1981.
        bench.sheet.setText(Field::EndDate, i, yearStart(1981 + i));
        bench.sheet.setText(Field::Coefficient, i, u"1.5");
    }
}

// Has its own loop because recalculateAllWith fills every row alike, while here each row needs its
// own year.
void BM_recalculateAll_chronological(benchmark::State& state) {
    Bench bench;
    fillChronological(bench);
    for (auto _ : state)
        bench.calculation.recalculateAll();
}
void BM_calculateRow_afterDateChange_chronological(benchmark::State& state) {
    Bench bench;
    fillChronological(bench);
    // Row 7 runs from 01.01.1987 to 01.01.1988, where row 8 starts. The later end, 02.01.1988,
    // reaches a day into row 8, so the edit alternates between touching and overlapping it.
    calculateRowAfterDateChange(state, bench, u"01.01.1988", u"02.01.1988");
}
BENCHMARK(BM_calculateRow_afterDateChange_chronological);
// Every row overlaps every other, in fractions of a day.
void BM_recalculateAll_fractionalOverlaps(benchmark::State& s) {
    recalculateAllWith(s, u".3.09.1990", u".7.03.2004", u"1.25");
}

// The overlap check alone, as each calculation pass runs it.
void BM_findOverlaps_chronological(benchmark::State& state) {
    Bench bench;
    fillChronological(bench);
    // A new OverlapCheck for each iteration, so no result held in the object can shorten the next
    // run.
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::OverlapCheck().run(bench.sheet, false));
}
// All rows get the same period, so every pair coincides. The check is run with true here and with
// false in the chronological case, so the two differ in more than their dates.
void overlapsOf(benchmark::State& state, const char16_t* start, const char16_t* end) {
    Bench bench;
    bench.fill(start, end, u"1");
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::OverlapCheck().run(bench.sheet, true));
}
void BM_findOverlaps_identical(benchmark::State& s) {
    overlapsOf(s, u"01.09.1990", u"17.03.2004");
}
void BM_findOverlaps_fractional(benchmark::State& s) {
    overlapsOf(s, u".3.09.1990", u".7.03.2004");
}
void BM_findOverlaps_hugeYears(benchmark::State& s) {
    overlapsOf(s, u"01.09.9e98", u"17.03.9e99");
}
BENCHMARK(BM_findOverlaps_chronological)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_findOverlaps_identical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_findOverlaps_fractional)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_findOverlaps_hugeYears)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_recalculateAll_normal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_chronological)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_fractionalOverlaps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_hugeCoefficient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_hugeYear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_tinyCoefficient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_recalculateAll_hexCoefficient)->Unit(benchmark::kMicrosecond);

} // namespace
