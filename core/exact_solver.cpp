#include "core/exact_solver.h"

#include "core/decimal_rows.h"
#include "core/integer.h"

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovrin {

namespace {

// value x 10^exponent, in place.
void ScaleByPowerOfTen(Rational& value, long exponent) {
    if (exponent == 0 || value.IsZero()) {
        return;
    }
    Integer power;
    PowerOfTen(power.Get(), exponent < 0 ? -exponent : exponent);
    if (exponent > 0) {
        fmpq_mul_fmpz(value.Get(), value.Get(), power.Get());
    } else {
        fmpq_div_fmpz(value.Get(), value.Get(), power.Get());
    }
}

// The largest row sum of absolute values of the n x n matrix given by `at`.
template <class At> Rational LargestRowSum(int n, At at) {
    Rational largest;
    Rational sum;
    Rational magnitude;
    for (int i = 1; i <= n; ++i) {
        fmpq_zero(sum.Get());
        for (int j = 1; j <= n; ++j) {
            fmpq_abs(magnitude.Get(), at(i, j).Get());
            fmpq_add(sum.Get(), sum.Get(), magnitude.Get());
        }
        if (fmpq_cmp(sum.Get(), largest.Get()) > 0) {
            largest = sum;
        }
    }
    return largest;
}

// The cost model, fitted to the processor time of bench/exact_bench on the
// development machine (2.1 GHz x86-64; N 5..25, 0..600 orders of magnitude,
// within a factor of two above 10 ms), then doubled for a busy machine and
// for systems whose inverse grows with the spread: seconds = unit x N^a x width^b, width being
// the average number of decimal digits of a row's largest scaled integer.
constexpr double kSecondsPerUnit = 5.2e-10;
constexpr double kOrderPower = 3.8;
constexpr double kWidthPower = 1.5;

} // namespace

ExactSolution SolveExactly(const EquationState& state) {
    const int n = state.FRowCount;
    ExactSolution result;
    result.Order = n;
    std::vector<DecimalRow> rows;
    for (int i = 1; i <= n; ++i) {
        rows.push_back(ReadRow(state, i));
    }
    // Row i times 10^-LeastScale_i is integer: M [x | Y] = [S b | I] with
    // M = S A, S = diag(10^-LeastScale), so x is the solution and
    // inverse of A = inverse of M times S = Y S.
    IntegerMatrix m(n, n);
    IntegerMatrix right(n, n + 1);
    for (int i = 0; i < n; ++i) {
        const DecimalRow& row = rows[static_cast<std::size_t>(i)];
        for (int j = 0; j <= n; ++j) {
            ScaledInteger(row, static_cast<std::size_t>(j), j < n ? m.At(i, j) : right.At(i, 0));
        }
        fmpz_one(right.At(i, i + 1));
    }
    IntegerMatrix solved(n, n + 1);
    Integer denominator;
    // The fraction-free solve's denominator is the determinant of M itself.
    if (!fmpz_mat_solve_fflu(solved.Get(), denominator.Get(), m.Get(), right.Get())) {
        return result;
    }
    result.Regular = true;
    // A positive common denominator; the determinant keeps the sign.
    Integer common;
    fmpz_abs(common.Get(), denominator.Get());
    const bool flip = fmpz_sgn(denominator.Get()) < 0;
    const auto cell = [&](int i, int j, long scale) {
        Quotient value(solved.At(i, j), common.Get());
        if (flip) {
            fmpz_neg(fmpq_numref(value.Get()), fmpq_numref(value.Get()));
        }
        if (scale != 0) {
            Integer power;
            PowerOfTen(power.Get(), scale < 0 ? -scale : scale);
            fmpz* part = scale > 0 ? fmpq_numref(value.Get()) : fmpq_denref(value.Get());
            fmpz_mul(part, part, power.Get());
        }
        return value;
    };
    long scaleSum = 0;
    for (int i = 0; i < n; ++i) {
        result.Solution.push_back(cell(i, 0, 0));
        scaleSum += rows[static_cast<std::size_t>(i)].LeastScale;
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            result.Inverse.push_back(cell(i, j + 1, -rows[static_cast<std::size_t>(j)].LeastScale));
        }
    }
    fmpq_set_fmpz(result.Determinant.Get(), denominator.Get());
    ScaleByPowerOfTen(result.Determinant, scaleSum);
    const Rational normA = LargestRowSum(n, [&](int i, int j) {
        return Rational(rows[static_cast<std::size_t>(i - 1)].Values[static_cast<std::size_t>(j - 1)]);
    });
    // The inverse's row sums over one integer scale, so that no element needs
    // reducing: element (i, j) = solved(i, j+1) x 10^-L_j / common.
    long leastShift = std::numeric_limits<long>::max();
    for (const DecimalRow& row : rows) {
        leastShift = std::min(leastShift, -row.LeastScale);
    }
    Integer largest;
    Integer sum;
    Integer term;
    for (int i = 0; i < n; ++i) {
        fmpz_zero(sum.Get());
        for (int j = 0; j < n; ++j) {
            PowerOfTen(term.Get(), -rows[static_cast<std::size_t>(j)].LeastScale - leastShift);
            fmpz_mul(term.Get(), term.Get(), solved.At(i, j + 1));
            fmpz_abs(term.Get(), term.Get());
            fmpz_add(sum.Get(), sum.Get(), term.Get());
        }
        if (fmpz_cmp(sum.Get(), largest.Get()) > 0) {
            fmpz_set(largest.Get(), sum.Get());
        }
    }
    Rational normInverse;
    fmpq_set_fmpz_frac(normInverse.Get(), largest.Get(), common.Get());
    ScaleByPowerOfTen(normInverse, leastShift);
    fmpq_mul(result.Condition.Get(), normA.Get(), normInverse.Get());
    return result;
}

double PredictExactSeconds(const EquationState& state) {
    const int n = state.FRowCount;
    double width = 0;
    for (int i = 1; i <= n; ++i) {
        width += static_cast<double>(std::max(ReadRow(state, i).Width, 1L));
    }
    width /= n;
    return kSecondsPerUnit * std::pow(static_cast<double>(n), kOrderPower) * std::pow(width, kWidthPower);
}

} // namespace kovrin
