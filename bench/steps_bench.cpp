// What recording the steps costs beside solving, at N = 25 in one run.
//
// FloatSteps (every operation with the rows it leaves) is measured beside
// Eliminate on the same system; ExactSteps beside FLINT's own exact inverse
// (fmpq_mat_inv) of the same rationals, for integers and for decimals of 6
// and 17 digits, the entries a Steps window meets. The ratios follow the
// table.

#include "core/elimination.h"
#include "core/elimination_steps.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace kovrin {
namespace {

// Kind 0: integers -9..9; 1: six decimals; 2: seventeen significant digits.
EquationState System(int kind) {
    std::mt19937 generator(2025);
    std::uniform_real_distribution<double> value(-10, 10);
    EquationState state;
    state.FRowCount = 25;
    for (int i = 1; i <= 25; ++i) {
        for (int j = 1; j <= 26; ++j) {
            const double v = value(generator);
            state.A(i, j) = kind == 0   ? std::round(v)
                            : kind == 1 ? std::round(v * 1e6) / 1e6
                                        : static_cast<Extended>(v);
        }
    }
    return state;
}

void BM_Eliminate(benchmark::State& run) {
    EquationState state = System(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        Eliminate(state);
        benchmark::DoNotOptimize(state.FWork);
    }
}
BENCHMARK(BM_Eliminate)->Arg(0)->Arg(1)->Arg(2);

void BM_FloatSteps(benchmark::State& run) {
    const EquationState state = System(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        benchmark::DoNotOptimize(FloatSteps(state)->StepCount());
    }
}
BENCHMARK(BM_FloatSteps)->Arg(0)->Arg(1)->Arg(2);

void BM_ExactSteps(benchmark::State& run) {
    const EquationState state = System(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        benchmark::DoNotOptimize(ExactSteps(state)->StepCount());
    }
}
BENCHMARK(BM_ExactSteps)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FlintInverse(benchmark::State& run) {
    const EquationState state = System(static_cast<int>(run.range(0)));
    fmpq_mat_t a, inverse;
    fmpq_mat_init(a, 25, 25);
    fmpq_mat_init(inverse, 25, 25);
    for (int i = 1; i <= 25; ++i) {
        for (int j = 1; j <= 25; ++j) {
            fmpq_set(fmpq_mat_entry(a, i - 1, j - 1), Rational::FromStored(state.A(i, j)).Get());
        }
    }
    for (auto _ : run) {
        benchmark::DoNotOptimize(fmpq_mat_inv(inverse, a));
    }
    fmpq_mat_clear(inverse);
    fmpq_mat_clear(a);
}
BENCHMARK(BM_FlintInverse)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kovrin

int main(int argc, char** argv) {
    return kovrin::RunWithRatios(argc, argv,
                                 {{"BM_FloatSteps", "BM_Eliminate"}, {"BM_ExactSteps", "BM_FlintInverse"}});
}
