/*
 * Decides over the rationals whether a system has no, one or infinitely many solutions. The rows
 * are scaled to integers and row-reduced once, and the pivot columns give the rank and the kind. A
 * solvable system gets its solution and null vectors from the reduced rows, whose entries share
 * the denominator den; an inconsistent one goes back to the scaled rows for a combination of
 * equations that contradicts itself. Indexes are 0-based here, but the unknowns listed in Free
 * count from 1.
 */
#include "core/exact_general_solution.h"

#include "core/integer.h"
#include "core/integer_rows.h"

#include <flint/fmpq_vec.h>
#include <flint/fmpz_vec.h>

#include <algorithm>

namespace kovrin {

namespace {

// [S A | S b] with S = diag(m_i), m_i the multiplier of row i: the rows as integers.
struct ScaledSystem {
    // Order is declared before Matrix, so it is already set when Matrix takes its size from it.
    explicit ScaledSystem(const EquationState& state) : Order(state.FRowCount), Matrix(Order, Order + 1) {
        for (int i = 0; i < Order; ++i) {
            Rows.push_back(ReadRow(state, i + 1));
            for (int j = 0; j <= Order; ++j) {
                ScaledInteger(Rows.back(), static_cast<std::size_t>(j), Matrix.At(i, j));
            }
        }
    }
    int Order;
    std::vector<IntegerRow> Rows;
    IntegerMatrix Matrix;
};

Rational Fraction(const fmpz* numerator, const fmpz* denominator) {
    Rational value;
    fmpq_set_fmpz_frac(value.Get(), numerator, denominator);
    return value;
}

// The solution of the reduced rows with every free unknown 0.
std::vector<Rational> Particular(const IntegerMatrix& reduced, const fmpz* den,
                                 const std::vector<long>& pivots, int n) {
    std::vector<Rational> x(static_cast<std::size_t>(n));
    // Reduced row i holds den at its pivot and 0 at the other pivots, so with the free unknowns at
    // 0 its last entry over den is the unknown: 2x = 3 with den 2 gives 3/2.
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        x[static_cast<std::size_t>(pivots[i])] = Fraction(reduced.At(static_cast<long>(i), n), den);
    }
    return x;
}

// The null vector of A with 1 at the free unknown `column` (0-based).
std::vector<Rational> NullVector(const IntegerMatrix& reduced, const fmpz* den,
                                 const std::vector<long>& pivots, int n, long column) {
    std::vector<Rational> v(static_cast<std::size_t>(n));
    v[static_cast<std::size_t>(column)] = Rational(1, 1);
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        Rational& entry = v[static_cast<std::size_t>(pivots[i])];
        entry = Fraction(reduced.At(static_cast<long>(i), column), den);
        // The free term changes sign as it moves across: 2x + 6y = 0 with den 2 and y = 1 gives x
        // = -3.
        fmpq_neg(entry.Get(), entry.Get());
    }
    return v;
}

// A left null vector z of S A turned into y = S z for A itself: integers,
// no common factor, the first non-zero positive.
std::vector<Rational> Combination(const ScaledSystem& system, const IntegerMatrix& nullspace, long column) {
    const int n = system.Order;
    fmpz* integers = _fmpz_vec_init(n);
    for (int i = 0; i < n; ++i) {
        // z (S A) = 0 is the same as (z S) A = 0, so multiplying each entry by its row's
        // multiplier makes the vector fit the unscaled equations.
        fmpz_mul(integers + i, nullspace.At(i, column),
                 system.Rows[static_cast<std::size_t>(i)].MultiplierInteger());
    }
    Integer common;
    _fmpz_vec_content(common.Get(), integers, n);
    // Needs a vector that is not all zero, as a basis vector is; otherwise this would point past
    // the end.
    const fmpz* first = std::find_if(integers, integers + n, [](const fmpz& v) { return !fmpz_is_zero(&v); });
    if (fmpz_sgn(first) < 0) {
        // A negative divisor reduces and flips the signs in one division: (-4, 6) has content 2,
        // is divided by -2 and becomes (2, -3).
        fmpz_neg(common.Get(), common.Get());
    }
    _fmpz_vec_scalar_divexact_fmpz(integers, integers, n, common.Get());
    std::vector<Rational> y(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        fmpq_set_fmpz_frac(y[static_cast<std::size_t>(i)].Get(), integers + i, Integer(1).Get());
    }
    _fmpz_vec_clear(integers, n);
    return y;
}

// Of the left null space's basis vectors that do not clear b, the one with
// the fewest equations, then the smallest entries.
long ReadableContradiction(const ScaledSystem& system, const IntegerMatrix& nullspace, long nullity) {
    const int n = system.Order;
    long best = -1;
    long bestCount = 0;
    long bestBits = 0;
    Integer reads;
    for (long k = 0; k < nullity; ++k) {
        fmpz_zero(reads.Get());
        long count = 0;
        long bits = 0;
        for (int i = 0; i < n; ++i) {
            const fmpz* z = nullspace.At(i, k);
            // Sums z times the scaled constants. The coefficients cancel under z, so a non-zero
            // sum means the combination reads 0 = c.
            fmpz_addmul(reads.Get(), z, system.Matrix.At(i, n));
            count += fmpz_is_zero(z) ? 0 : 1;
            bits = std::max(bits, static_cast<long>(fmpz_bits(z)));
        }
        if (!fmpz_is_zero(reads.Get()) &&
            (best < 0 || count < bestCount || (count == bestCount && bits < bestBits))) {
            best = k;
            bestCount = count;
            bestBits = bits;
        }
    }
    return best;
}

void FindContradiction(const ScaledSystem& system, GeneralSolution& result) {
    const int n = system.Order;
    IntegerMatrix transposed(n, n);
    // The nullspace call finds vectors on the right of a matrix, so the coefficients are
    // transposed to get those on the left. The constants stay out; they are tested afterwards.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            fmpz_set(transposed.At(j, i), system.Matrix.At(i, j));
        }
    }
    IntegerMatrix nullspace(n, n);
    const long nullity = fmpz_mat_nullspace(nullspace.Get(), transposed.Get());
    // A usable column exists because the caller has found the system inconsistent: if every basis
    // vector cleared b, so would all their combinations, and the system would have a solution.
    result.Combination = Combination(system, nullspace, ReadableContradiction(system, nullspace, nullity));
    for (int i = 0; i < n; ++i) {
        // Takes the constant as it was before scaling, since the multipliers are already inside
        // Combination.
        const Rational& b = system.Rows[static_cast<std::size_t>(i)].Values[static_cast<std::size_t>(n)];
        fmpq_addmul(result.Reads.Get(), result.Combination[static_cast<std::size_t>(i)].Get(), b.Get());
    }
}

} // namespace

GeneralSolution ClassifyExactly(const EquationState& state) {
    const int n = state.FRowCount;
    GeneralSolution result;
    result.Order = n;
    ScaledSystem system(state);
    IntegerMatrix reduced(n, n + 1);
    Integer den;
    const long rank = fmpz_mat_rref(reduced.Get(), den.Get(), system.Matrix.Get());
    std::vector<long> pivots;
    for (long i = 0; i < rank; ++i) {
        long j = 0;
        // Rows below the rank index hold a non-zero entry, so the scan ends within the row.
        while (fmpz_is_zero(reduced.At(i, j))) {
            ++j;
        }
        pivots.push_back(j);
    }
    // A pivot in the constant column is a row reading 0 = c. Pivot columns rise from row to row,
    // so only the last can be there; it is dropped so that Rank counts coefficient columns alone.
    const bool inconsistent = !pivots.empty() && pivots.back() == n;
    if (inconsistent) {
        pivots.pop_back();
    }
    result.Rank = static_cast<int>(pivots.size());
    if (inconsistent) {
        result.Kind = SolutionKind::None;
        FindContradiction(system, result);
        return result;
    }
    result.Kind = result.Rank == n ? SolutionKind::Unique : SolutionKind::Infinite;
    result.Particular = Particular(reduced, den.Get(), pivots, n);
    long next = 0;
    for (long column = 0; column < n; ++column) {
        // Walks the columns and the rising pivots together: with n = 3 and pivots 0 and 2, column
        // 1 is passed on as free and listed as 2. At full rank nothing is free and Basis stays
        // empty.
        if (next < static_cast<long>(pivots.size()) && pivots[static_cast<std::size_t>(next)] == column) {
            ++next;
            continue;
        }
        result.Free.push_back(static_cast<int>(column + 1));
        result.Basis.push_back(NullVector(reduced, den.Get(), pivots, n, column));
    }
    return result;
}

} // namespace kovrin
