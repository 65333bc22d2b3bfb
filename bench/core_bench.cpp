// Speed of the core beside bare references in the same binary.
//
// Eliminate is measured against BareEliminate, the same loops without the
// overflow checks, so the ratio shows what the checks cost. Formatting and
// parsing are measured over the 1,300 values that a refill at N = 25 shows
// (625 coefficients, 25 constants, 625 inverse elements, 25 solutions).

#include "core/elimination.h"
#include "core/number_text.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace kovrin {
namespace {

// The reference kernel: identical arithmetic, no checks, no exceptions.
void BareEliminate(EquationState& s) {
    const int n = s.FRowCount;
    s.FSolved = false;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            s.W(i, j) = s.A(i, j);
        }
        for (int j = n + 2; j <= 2 * n + 1; ++j) {
            s.W(i, j) = (j == n + 1 + i) ? 1.0L : 0.0L;
        }
    }
    s.FDeterminant = 1.0L;
    for (int j = 1; j <= n; ++j) {
        const Extended p = s.W(j, j);
        if (p == 0.0L) {
            return;
        }
        s.FDeterminant = s.FDeterminant * p;
        Extended* pivotRow = &s.W(j, 1);
        for (int l = 0; l < 2 * n + 1; ++l) {
            pivotRow[l] = pivotRow[l] / p;
        }
        for (int k = 1; k <= n; ++k) {
            if (k == j) {
                continue;
            }
            Extended* row = &s.W(k, 1);
            const Extended m = row[j - 1];
            for (int l = 0; l < 2 * n + 1; ++l) {
                row[l] = row[l] - m * pivotRow[l];
            }
        }
    }
    s.FSolved = true;
}

// A well-conditioned system: diagonally dominant, so every pivot is non-zero.
EquationState DominantSystem(int n) {
    EquationState s;
    s.FRowCount = n;
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            s.A(i, j) = value(random) + (i == j ? n : 0);
        }
    }
    return s;
}

void BM_Eliminate(benchmark::State& st) {
    EquationState s = DominantSystem(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        Eliminate(s);
        benchmark::DoNotOptimize(s.FWork);
    }
}
BENCHMARK(BM_Eliminate)->Arg(2)->Arg(10)->Arg(25);

void BM_BareKernel(benchmark::State& st) {
    EquationState s = DominantSystem(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        BareEliminate(s);
        benchmark::DoNotOptimize(s.FWork);
    }
}
BENCHMARK(BM_BareKernel)->Arg(2)->Arg(10)->Arg(25);

// The values a solved 25 x 25 system puts on screen.
std::vector<Extended> RefillValues() {
    EquationState s = DominantSystem(MaxOrder);
    Eliminate(s);
    std::vector<Extended> values;
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MaxOrder + 1; ++j) {
            values.push_back(s.A(i, j));
        }
        for (int j = MaxOrder + 1; j <= 2 * MaxOrder + 1; ++j) {
            values.push_back(s.W(i, j));
        }
    }
    return values;
}

void BM_Format1300(benchmark::State& st) {
    const std::vector<Extended> values = RefillValues();
    const auto format = static_cast<FloatFormat>(st.range(0));
    const int digits = format == FloatFormat::Number ? 4 : 2;
    for (auto _ : st) {
        for (Extended v : values) {
            benchmark::DoNotOptimize(FormatValue(v, format, 18, digits, Separators{}));
        }
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations() * values.size()));
}
BENCHMARK(BM_Format1300)
    ->ArgName("form")
    ->Arg(static_cast<int>(FloatFormat::General))
    ->Arg(static_cast<int>(FloatFormat::Exponent))
    ->Arg(static_cast<int>(FloatFormat::Number))
    ->Unit(benchmark::kMicrosecond);

void BM_Parse1300(benchmark::State& st) {
    std::vector<std::string> texts;
    for (Extended v : RefillValues()) {
        texts.push_back(FormatValue(v, FloatFormat::Exponent, 18, 2, Separators{}));
    }
    for (auto _ : st) {
        for (const std::string& t : texts) {
            benchmark::DoNotOptimize(ParseEntry(t, '.'));
        }
    }
    st.SetItemsProcessed(static_cast<int64_t>(st.iterations() * texts.size()));
}
BENCHMARK(BM_Parse1300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kovrin

BENCHMARK_MAIN();
