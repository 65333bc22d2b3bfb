/*
 * Runs Gauss-Jordan elimination on an EquationState with plain loops and compares two finished
 * states. FullWidthEliminate fills W from A with the unit matrix beside it, then Reduce turns the
 * left N columns into the unit matrix, one column at a time. After a full run column N+1 holds the
 * solution and the last N columns the inverse. An overflow leaves as an exception while FSolved is
 * still false.
 */
#include "full_width_elimination.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace kovrin::testing_support {

namespace {

// The comparison is negated so that NaN is refused along with infinity: no comparison with NaN is
// true.
Extended Checked(Extended result) {
    if (!(std::fabs(result) <= std::numeric_limits<Extended>::max())) {
        throw FloatingPointOverflow();
    }
    return result;
}

// The pivot row for step j, or 0 when every candidate is zero.
int PivotRow(const EquationState& s, int j, Pivoting pivoting) {
    int largest = 0;
    for (int k = j; k <= s.FRowCount; ++k) {
        if (std::fabs(s.W(k, j)) > (largest == 0 ? 0 : std::fabs(s.W(largest, j)))) {
            largest = k;
        }
    }
    if (largest == 0) {
        return 0;
    }
    // Strictly below: a diagonal of 1 stays against a largest of 10 and gives way to 11.
    if (pivoting == Pivoting::Diagonal || !(10.0L * std::fabs(s.W(j, j)) < std::fabs(s.W(largest, j)))) {
        return j;
    }
    return largest;
}

void Reduce(EquationState& s, Pivoting pivoting) {
    const int n = s.FRowCount;
    for (int j = 1; j <= n; ++j) {
        const int r = PivotRow(s, j, pivoting);
        // A column without a pivot ends the run early, with FSolved false and W partly reduced.
        if (r == 0 || s.W(r, j) == 0.0L) {
            return;
        }
        if (r != j) {
            for (int l = 1; l <= 2 * n + 1; ++l) {
                std::swap(s.W(j, l), s.W(r, l));
            }
            s.FDeterminant = -s.FDeterminant;
        }
        // A copy, since W(j,j) itself becomes 1 in the loop while later columns still need the
        // divisor. The factor m below is copied for the same reason.
        const Extended p = s.W(j, j);
        s.FDeterminant = Checked(s.FDeterminant * p);
        for (int l = 1; l <= 2 * n + 1; ++l) {
            s.W(j, l) = Checked(s.W(j, l) / p);
        }
        for (int k = 1; k <= n; ++k) {
            if (k == j) {
                continue;
            }
            const Extended m = s.W(k, j);
            for (int l = 1; l <= 2 * n + 1; ++l) {
                const Extended product = Checked(m * s.W(j, l));
                s.W(k, l) = Checked(s.W(k, l) - product);
            }
        }
    }
    s.FSolved = true;
}

} // namespace

void FullWidthEliminate(EquationState& s, Pivoting pivoting) {
    const int n = s.FRowCount;
    s.FSolved = false;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n + 1; ++j) {
            s.W(i, j) = s.A(i, j);
        }
        for (int j = n + 2; j <= 2 * n + 1; ++j) {
            // For N = 2 the ones stand at W(1,4) and W(2,5).
            s.W(i, j) = (j == n + 1 + i) ? 1.0L : +0.0L;
        }
    }
    s.FDeterminant = 1.0L;
    Reduce(s, pivoting);
}

testing::AssertionResult SameResults(const EquationState& x, const EquationState& y) {
    if (x.FSolved != y.FSolved) {
        return testing::AssertionFailure() << "FSolved " << x.FSolved << " against " << y.FSolved;
    }
    if (std::memcmp(&x.FDeterminant, &y.FDeterminant, 10) != 0) {
        return testing::AssertionFailure()
               << "determinant " << x.FDeterminant << " against " << y.FDeterminant;
    }
    const int n = x.FRowCount;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= 2 * n + 1; ++j) {
            const Extended a = x.W(i, j), b = y.W(i, j);
            // Ten bytes hold the whole value; padding after them is not compared.
            const bool same = j <= n ? a == b : std::memcmp(&a, &b, 10) == 0;
            if (!same) {
                return testing::AssertionFailure() << "W(" << i << "," << j << ") " << a << " against " << b;
            }
        }
    }
    return testing::AssertionSuccess();
}

} // namespace kovrin::testing_support
