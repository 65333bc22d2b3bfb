// Speed of the core beside references in the same binary.
//
// Eliminate is measured against BareEliminate, the plain full-width loops over
// all 2N+1 columns with diagonal pivots and no overflow checks, and against a
// float64 LAPACK solve of the same system (dgesv for the solution and the
// inverse, the determinant from the LU factors). The ratios are printed after
// the table. Formatting and parsing are measured over the 1,300 values that a
// refill at N = 25 shows (625 coefficients, 25 constants, 625 inverse
// elements, 25 solutions).

#include "core/elimination.h"
#include "core/number_text.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// LAPACK's Fortran entry point (liblapack-dev ships no C header for it).
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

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

// What Eliminate delivers, from LAPACK in float64: the right-hand sides are the
// constants and the identity, so one dgesv gives the solution and the inverse.
struct LapackSolve {
    explicit LapackSolve(const EquationState& s) : n(s.FRowCount) {
        for (int j = 1; j <= n; ++j) { // column-major
            for (int i = 1; i <= n; ++i) {
                matrix.push_back(static_cast<double>(s.A(i, j)));
            }
        }
        for (int i = 1; i <= n; ++i) {
            constants.push_back(static_cast<double>(s.A(i, n + 1)));
        }
    }

    // Returns the determinant; 0 when LAPACK found the matrix singular.
    double Run() {
        factors = matrix;
        rightSides.assign(static_cast<std::size_t>(n) * (n + 1), 0.0);
        std::copy(constants.begin(), constants.end(), rightSides.begin());
        for (int i = 0; i < n; ++i) {
            rightSides[static_cast<std::size_t>(n) * (i + 1) + i] = 1.0;
        }
        pivots.resize(n);
        const int columns = n + 1;
        int info = 0;
        dgesv_(&n, &columns, factors.data(), &n, pivots.data(), rightSides.data(), &n, &info);
        if (info != 0) {
            return 0;
        }
        double determinant = 1;
        for (int i = 0; i < n; ++i) {
            determinant *= factors[static_cast<std::size_t>(n) * i + i];
            if (pivots[i] != i + 1) {
                determinant = -determinant;
            }
        }
        return determinant;
    }

    int n;
    std::vector<double> matrix, constants, factors, rightSides;
    std::vector<int> pivots;
};

void BM_LapackSolve(benchmark::State& st) {
    LapackSolve lapack(DominantSystem(static_cast<int>(st.range(0))));
    for (auto _ : st) {
        benchmark::DoNotOptimize(lapack.Run());
        benchmark::DoNotOptimize(lapack.rightSides.data());
    }
}
BENCHMARK(BM_LapackSolve)->Arg(2)->Arg(10)->Arg(25);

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

int main(int argc, char** argv) {
    return kovrin::RunWithRatios(argc, argv,
                                 {{"BM_Eliminate", "BM_BareKernel"}, {"BM_Eliminate", "BM_LapackSolve"}});
}
