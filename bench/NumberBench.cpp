#include "model/Number.h"

#include <benchmark/benchmark.h>
#include <boost/multiprecision/cpp_int.hpp>

namespace {

// What Number would be without its machine words: Boost's exact rational.
using Rational = boost::multiprecision::number<
    boost::multiprecision::rational_adaptor<boost::multiprecision::cpp_int_backend<>>,
    boost::multiprecision::et_off>;

// Enough for the non-negative values below.
Rational floorOf(const Rational& v) {
    return Rational(numerator(v) / denominator(v));
}

// The steps of one preferential length and its share of a total: a day count
// times the coefficient, split into years, months and days, and added up.
template <typename N> N rowSteps(const N& k, const N& dayCount, N& total) {
    const N length = k * dayCount;
    const N years = floorOf(length / N(360));
    const N rest = length - N(360) * years;
    const N months = floorOf(rest / N(30));
    const N days = rest - N(30) * months;
    total += years * N(360) + months * N(30) + days;
    return days;
}

template <typename N> void thirtyRows(benchmark::State& state, const N& k) {
    for (auto _ : state) {
        N total(0);
        for (int row = 0; row < 30; ++row)
            benchmark::DoNotOptimize(rowSteps(k, N(4986 + row), total));
        benchmark::DoNotOptimize(total);
    }
}

void BM_thirtyRows_number(benchmark::State& state) {
    thirtyRows(state, model::Number(5, 4));
}
void BM_thirtyRows_boostRational(benchmark::State& state) {
    thirtyRows(state, Rational(5) / Rational(4));
}
BENCHMARK(BM_thirtyRows_number)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_thirtyRows_boostRational)->Unit(benchmark::kMicrosecond);

} // namespace
