#include "core/exact_solver.h"

#include "core/integer.h"
#include "core/integer_rows.h"

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovrin {

namespace {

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
    std::vector<IntegerRow> rows;
    for (int i = 1; i <= n; ++i) {
        rows.push_back(ReadRow(state, i));
    }
    const auto multiplier = [&](int i) { return rows[static_cast<std::size_t>(i)].MultiplierInteger(); };
    // Row i times its multiplier m_i is integer: M [x | Y] = [S b | I] with
    // M = S A, S = diag(m), so x is the solution and
    // inverse of A = inverse of M times S = Y S.
    IntegerMatrix m(n, n);
    IntegerMatrix right(n, n + 1);
    for (int i = 0; i < n; ++i) {
        const IntegerRow& row = rows[static_cast<std::size_t>(i)];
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
    const auto cell = [&](int i, int j, const fmpz* scale) {
        Quotient value(solved.At(i, j), common.Get());
        if (flip) {
            fmpz_neg(fmpq_numref(value.Get()), fmpq_numref(value.Get()));
        }
        if (scale) {
            fmpz_mul(fmpq_numref(value.Get()), fmpq_numref(value.Get()), scale);
        }
        return value;
    };
    Integer scaleProduct(1);
    for (int i = 0; i < n; ++i) {
        result.Solution.push_back(cell(i, 0, nullptr));
        fmpz_mul(scaleProduct.Get(), scaleProduct.Get(), multiplier(i));
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            result.Inverse.push_back(cell(i, j + 1, multiplier(j)));
        }
    }
    // det M = det S x det A.
    fmpq_set_fmpz_frac(result.Determinant.Get(), denominator.Get(), scaleProduct.Get());
    const Rational normA = LargestRowSum(n, [&](int i, int j) {
        return rows[static_cast<std::size_t>(i - 1)].Values[static_cast<std::size_t>(j - 1)];
    });
    // The inverse's row sums over the common denominator, so that no element
    // needs reducing: element (i, j) = solved(i, j+1) x m_j / common.
    Integer largest;
    Integer sum;
    Integer term;
    for (int i = 0; i < n; ++i) {
        fmpz_zero(sum.Get());
        for (int j = 0; j < n; ++j) {
            fmpz_mul(term.Get(), multiplier(j), solved.At(i, j + 1));
            fmpz_abs(term.Get(), term.Get());
            fmpz_add(sum.Get(), sum.Get(), term.Get());
        }
        if (fmpz_cmp(sum.Get(), largest.Get()) > 0) {
            fmpz_set(largest.Get(), sum.Get());
        }
    }
    Rational normInverse;
    fmpq_set_fmpz_frac(normInverse.Get(), largest.Get(), common.Get());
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
