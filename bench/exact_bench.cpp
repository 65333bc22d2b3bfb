// Speed of the exact solver beside FLINT's own rational routines in the same
// binary: SolveExactly (solution, inverse, determinant, condition number) and
// the 18-digit texts of all N^2 + N + 1 results, against fmpq_mat_solve_dixon
// for the solution plus fmpq_mat_inv for the inverse of the same decimals.
// Systems of 6-digit decimals, of 18-digit decimals, and of 6-digit decimals
// spread over a given number of orders of magnitude. The ratios of the same
// arguments are printed after the table. Each exact row also shows the cost
// model's prediction, and the Calibrate rows give the measurements the model
// was fitted to. The classification of singular systems (kind, rank, general
// solution or contradiction) stands beside fmpq_mat_rref of [A | b].

#include "core/entry_rule.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"
#include "core/exact_text.h"
#include "core/number_text.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <flint/fmpq_mat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace kovrin {
namespace {

// digits: significant digits of every value; orders: the span of their
// decimal exponents (0: all between 0.1 and 10).
EquationState DecimalSystem(int n, int digits, int orders) {
    EquationState s;
    s.FRowCount = n;
    std::mt19937_64 random(static_cast<unsigned long>(n * 1000 + digits * 10 + orders));
    std::uniform_int_distribution<int> exponent(-orders / 2, orders / 2);
    std::uniform_int_distribution<long long> first(1, 9);
    std::uniform_int_distribution<long long> next(0, 9);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            std::string text = random() % 2 ? "-" : "";
            text += std::to_string(first(random));
            text += '.';
            for (int d = 1; d < digits; ++d) {
                text += std::to_string(next(random));
            }
            text += 'E' + std::to_string(exponent(random));
            s.A(i, j) = *ParseEntry(text, '.');
        }
    }
    return s;
}

// Fractions whose numerators and denominators have `digits` digits.
EquationState FractionSystem(int n, int digits) {
    EquationState s;
    s.FRowCount = n;
    std::mt19937_64 random(static_cast<unsigned long>(n * 1000 + digits));
    const auto low = static_cast<long long>(std::pow(10.0, digits - 1));
    std::uniform_int_distribution<long long> part(low, 10 * low - 1);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            const std::string text =
                (random() % 2 ? "-" : "") + std::to_string(part(random)) + "/" + std::to_string(part(random));
            s.SetTyped(i, j, *ReadEntry(text, '.').Value);
        }
    }
    return s;
}

// N, significant digits, orders of magnitude spanned (-1: fractions).
EquationState Case(const benchmark::State& st) {
    if (st.range(2) < 0) {
        return FractionSystem(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    }
    return DecimalSystem(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)),
                         static_cast<int>(st.range(2)));
}

void BM_ExactSolve(benchmark::State& st) {
    const EquationState s = Case(st);
    for (auto _ : st) {
        const ExactSolution exact = SolveExactly(s);
        std::size_t length = FormatExact(exact.Determinant, FloatFormat::Exponent, 18, 2, {}).size();
        for (const Quotient& x : exact.Solution) {
            length += FormatExact(x, FloatFormat::Exponent, 18, 2, {}).size();
        }
        for (const Quotient& y : exact.Inverse) {
            length += FormatExact(y, FloatFormat::Exponent, 18, 2, {}).size();
        }
        benchmark::DoNotOptimize(length);
    }
    st.counters["predicted_ms"] = PredictExactSeconds(s) * 1e3;
}

void BM_FlintDixonAndInverse(benchmark::State& st) {
    const EquationState s = Case(st);
    const long n = s.FRowCount;
    fmpq_mat_t a, b, x, inverse;
    fmpq_mat_init(a, n, n);
    fmpq_mat_init(b, n, 1);
    fmpq_mat_init(x, n, 1);
    fmpq_mat_init(inverse, n, n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            fmpq_set(fmpq_mat_entry(a, i - 1, j - 1), s.ExactValue(i, j).Get());
        }
        fmpq_set(fmpq_mat_entry(b, i - 1, 0), s.ExactValue(i, static_cast<int>(n) + 1).Get());
    }
    for (auto _ : st) {
        benchmark::DoNotOptimize(fmpq_mat_solve_dixon(x, a, b));
        benchmark::DoNotOptimize(fmpq_mat_inv(inverse, a));
    }
    fmpq_mat_clear(a);
    fmpq_mat_clear(b);
    fmpq_mat_clear(x);
    fmpq_mat_clear(inverse);
}

// N, significant digits, orders of magnitude spanned (-1: fractions).
void Arguments(benchmark::internal::Benchmark* b) {
    b->Args({25, 6, 0})
        ->Args({25, 18, 0})
        ->Args({25, 6, 100})
        ->Args({25, 6, -1})
        ->Unit(benchmark::kMillisecond);
}

void Calibration(benchmark::internal::Benchmark* b) {
    for (const int n : {5, 10, 15, 20, 25}) {
        for (const int orders : {0, 30, 100, 300}) {
            b->Args({n, 6, orders});
        }
    }
    b->Args({25, 6, 600})->Args({10, 6, 600});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_ExactSolve)->Apply(Arguments);
BENCHMARK(BM_FlintDixonAndInverse)->Apply(Arguments);
BENCHMARK(BM_ExactSolve)->Name("Calibrate")->Apply(Calibration);

// Rank `rank`: the first rows of [A | b] are 6-digit decimals, every later
// row a combination of them with small integer factors; perturbed, one later
// constant is off by 1, so that there is no solution.
EquationState RankDeficient(int n, int rank, bool perturbed) {
    EquationState s = DecimalSystem(n, 6, 0);
    std::mt19937_64 random(static_cast<unsigned long>(n * 100 + rank));
    std::uniform_int_distribution<int> factor(-2, 2);
    for (int i = rank + 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            s.A(i, j) = 0;
        }
        for (int k = 1; k <= rank; ++k) {
            const int f = factor(random);
            for (int j = 1; j <= n + 1; ++j) {
                s.A(i, j) += f * s.A(k, j);
            }
        }
        // Sums of the binary values need not stand for the sums of the decimals.
        for (int j = 1; j <= n + 1; ++j) {
            s.A(i, j) = *ParseEntry(FormatValue(s.A(i, j), FloatFormat::General, 12, 2, {'.', ','}), '.');
        }
    }
    if (perturbed) {
        s.A(n, n + 1) += 1;
    }
    return s;
}

EquationState SingularCase(const benchmark::State& st) {
    return RankDeficient(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), st.range(2) != 0);
}

void BM_Classify(benchmark::State& st) {
    const EquationState s = SingularCase(st);
    for (auto _ : st) {
        benchmark::DoNotOptimize(ClassifyExactly(s));
    }
    const GeneralSolution g = ClassifyExactly(s);
    st.counters["rank"] = g.Rank;
    st.counters["none"] = g.Kind == SolutionKind::None ? 1 : 0;
}

// [A | b] of the stored values as rationals (their shortest decimals).
void ReadStored(const EquationState& s, fmpq_mat_t ab) {
    for (int i = 1; i <= s.FRowCount; ++i) {
        for (int j = 1; j <= s.FRowCount + 1; ++j) {
            fmpq_set(fmpq_mat_entry(ab, i - 1, j - 1), Rational::FromStored(s.A(i, j)).Get());
        }
    }
}

// FLINT's reduced row echelon form of [A | b]; with readInLoop, the reading
// of the stored values is timed too, as the classification reads them.
void FlintRref(benchmark::State& st, bool readInLoop) {
    const EquationState s = SingularCase(st);
    const long n = s.FRowCount;
    fmpq_mat_t ab, reduced;
    fmpq_mat_init(ab, n, n + 1);
    fmpq_mat_init(reduced, n, n + 1);
    ReadStored(s, ab);
    for (auto _ : st) {
        if (readInLoop) {
            ReadStored(s, ab);
        }
        benchmark::DoNotOptimize(fmpq_mat_rref(reduced, ab));
    }
    fmpq_mat_clear(ab);
    fmpq_mat_clear(reduced);
}

void BM_FlintRref(benchmark::State& st) {
    FlintRref(st, false);
}

void BM_FlintRrefFromStored(benchmark::State& st) {
    FlintRref(st, true);
}

// N, rank, perturbed.
void SingularArguments(benchmark::internal::Benchmark* b) {
    b->Args({25, 24, 0})
        ->Args({25, 24, 1})
        ->Args({25, 12, 0})
        ->Args({25, 12, 1})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Classify)->Apply(SingularArguments);
BENCHMARK(BM_FlintRref)->Apply(SingularArguments);
BENCHMARK(BM_FlintRrefFromStored)->Apply(SingularArguments);

} // namespace
} // namespace kovrin

int main(int argc, char** argv) {
    return kovrin::RunWithRatios(argc, argv,
                                 {{"BM_ExactSolve", "BM_FlintDixonAndInverse"},
                                  {"BM_Classify", "BM_FlintRref"},
                                  {"BM_Classify", "BM_FlintRrefFromStored"}});
}
