#include "core/elimination.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace kovrin {

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void ThrowOverflow() { throw FloatingPointOverflow(); }

// The hardware would give an infinity; the program treats that as an error
// raised by the operation itself, before anything is stored. Kept inline with
// the throw out of line, so the check is one compare beside each operation.
[[gnu::always_inline]] inline Extended Checked(Extended result) {
    if (!(std::fabs(result) <= std::numeric_limits<Extended>::max())) [[unlikely]] {
        ThrowOverflow();
    }
    return result;
}

void BuildWorkspace(EquationState& s, int n) {
    for (int i = 1; i <= n; ++i) {
        // A plain copy of the 80-bit patterns, no arithmetic.
        for (int j = 1; j <= n + 1; ++j) {
            s.W(i, j) = s.A(i, j);
        }
        for (int j = n + 2; j <= 2 * n + 1; ++j) {
            s.W(i, j) = (j == n + 1 + i) ? 1.0L : +0.0L;
        }
    }
}

void DividePivotRow(EquationState& s, int n, int j, Extended p) {
    // Every column is divided by the same saved pivot, the pivot itself
    // included, so W[j][j] becomes exactly 1.
    Extended* row = &s.W(j, 1);
    for (int l = 0; l < 2 * n + 1; ++l) {
        row[l] = Checked(row[l] / p);
    }
}

void ClearColumn(EquationState& s, int n, int j) {
    const Extended* pivotRow = &s.W(j, 1);
    for (int k = 1; k <= n; ++k) {
        if (k == j) {
            continue;
        }
        Extended* row = &s.W(k, 1);
        // The multiplier is taken before the row changes.
        const Extended m = row[j - 1];
        for (int l = 0; l < 2 * n + 1; ++l) {
            const Extended product = Checked(m * pivotRow[l]);
            row[l] = Checked(row[l] - product);
        }
    }
}

} // namespace

void Eliminate(EquationState& s) {
    const int n = s.FRowCount;
    assert(n >= MinOrder && n <= MaxOrder);
    s.FSolved = false;
    BuildWorkspace(s, n);
    s.FDeterminant = 1.0L;
    try {
        for (int j = 1; j <= n; ++j) {
            const Extended p = s.W(j, j);
            // An exact test: -0.0 compares equal to zero and stops the run,
            // while a tiny pivot left by rounding is accepted.
            if (p == 0.0L) {
                return;
            }
            s.FDeterminant = Checked(s.FDeterminant * p);
            DividePivotRow(s, n, j, p);
            ClearColumn(s, n, j);
        }
    } catch (const FloatingPointOverflow&) {
        s.FSolved = false;
        throw;
    }
    s.FSolved = true;
}

} // namespace kovrin
