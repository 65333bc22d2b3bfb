#include "core/elimination.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

namespace kovrin {

namespace {

constexpr int NoOverflow = -1;

// The hardware would give an infinity; the program treats that as an error
// raised by the operation itself, before anything is stored.
[[gnu::always_inline]] inline bool Overflows(Extended result) {
    return !(std::fabs(result) <= std::numeric_limits<Extended>::max());
}

[[noreturn, gnu::noinline, gnu::cold]] void ThrowOverflow() {
    throw FloatingPointOverflow();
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

// One run of the elimination over a built workspace.
//
// About half of the full-width updates cannot change a value, and they are left
// out. The reduced columns 1..j-1 hold exact zeros and ones, and the pivot row
// has a zero in each of them. The identity column of an original row that has not
// yet been a pivot row holds its 1 in that row and zeros elsewhere, because every
// pivot row so far had a zero there and x - m * 0 keeps x. What the full-width
// loops would change in those columns is only the sign of a zero: dividing a pivot
// row by a negative pivot turns +0 into -0, and -0 - (+0) stays -0 while
// -0 - (-0) gives +0. Rows not yet used as pivots hold +0 there throughout (+0
// minus any zero is +0), and a row used as pivot carries one sign in all of those
// columns, so one flag per row records it; the zeros are written out when their
// column comes into use and when the run stops, so the identity part and the
// constants always end exactly as the full-width loops leave them, also after an
// overflow. The remaining cells are updated in ascending column order, as the
// full-width loops do, so an overflow stops at the same cell.
class Reduction {
public:
    explicit Reduction(EquationState& s) : s_(s), n_(s.FRowCount) {
        for (int q = 1; q <= n_; ++q) {
            original_[q] = q;
            for (int l = 1; l <= n_ + 1; ++l) {
                bound_ = std::max(bound_, std::fabs(s_.W(q, l)));
            }
        }
    }

    // True when all N pivots were non-zero, false when a column had no non-zero
    // candidate. Throws FloatingPointOverflow.
    bool Run() {
        for (int j = 1; j <= n_; ++j) {
            if (!Step(j)) {
                WritePendingZeros();
                return false;
            }
        }
        return true;
    }

private:
    bool Step(int j) {
        const int r = LargestCandidate(j);
        if (r == 0) {
            return false;
        }
        // Threshold pivoting: the diagonal is kept unless it is below a tenth of
        // the largest candidate, so systems that never needed an exchange keep
        // their results bit for bit. Ten times a diagonal near the top of the
        // range is infinite, which is only compared, never stored: it is kept.
        if (10.0L * std::fabs(s_.W(j, j)) < std::fabs(s_.W(r, j))) {
            ExchangeRows(j, r);
            s_.FDeterminant = -s_.FDeterminant;
        }
        BringIntoUse(j);
        const Extended p = s_.W(j, j);
        const Extended determinant = s_.FDeterminant * p;
        if (Overflows(determinant)) {
            StopAtOverflow();
        }
        s_.FDeterminant = determinant;
        ListColumnsInUse(j);
        if (const int at = DividePivotRow(j, p); at != NoOverflow) {
            StopAtOverflow(j, at, std::signbit(p));
        }
        negativeZeros_[j] = std::signbit(p);
        ClearColumn(j, p);
        return true;
    }

    void ClearColumn(int j, Extended p) {
        const bool inRange = StaysInRange(j);
        int waiting = 0; // a row kept back to be cleared together with the next
        for (int k = 1; k <= n_; ++k) {
            if (k == j) {
                continue;
            }
            // The multiplier is taken before the row changes.
            const Extended m = s_.W(k, j);
            // The row's pending zeros less m times the pivot row's, whose sign is p's.
            const bool negative = negativeZeros_[k] && std::signbit(m) == std::signbit(p);
            if (!inRange) {
                if (const int at = ClearRow<true>(k, j, m); at != NoOverflow) {
                    StopAtOverflow(k, at, negative);
                }
            } else if (waiting == 0) {
                waiting = k;
            } else {
                ClearTwoRows(waiting, k, j);
                waiting = 0;
            }
            negativeZeros_[k] = negative;
        }
        if (waiting != 0) {
            ClearRow<false>(waiting, j, s_.W(waiting, j));
        }
    }

    // Without overflow the order of the cells does not matter: two rows share
    // each load of the pivot row, and the 80-bit loads are what the loops wait on.
    void ClearTwoRows(int k1, int k2, int j) {
        const Extended* pivotRow = &s_.W(j, 1);
        Extended* row1 = &s_.W(k1, 1);
        Extended* row2 = &s_.W(k2, 1);
        const Extended m1 = row1[j - 1];
        const Extended m2 = row2[j - 1];
        row1[j - 1] = +0.0L;
        row2[j - 1] = +0.0L;
        for (int r = 0; r < runCount_; ++r) {
            for (int offset = runs_[r].begin; offset < runs_[r].end; ++offset) {
                const Extended y = pivotRow[offset];
                row1[offset] = row1[offset] - m1 * y;
                row2[offset] = row2[offset] - m2 * y;
            }
        }
    }

    // True when no cell can leave the Extended range while column j is cleared;
    // the per-cell check then never fires and is left out, with the same
    // results. Also carries the bound on every cell's magnitude past step j:
    // |x - m * y| <= bound + |m| * |y|, and each rounding adds a relative 2^-64 at
    // most, which the margin covers.
    bool StaysInRange(int j) {
        constexpr Extended margin = 1.0L + 0x1p-50L;
        Extended multiplier = 0;
        for (int k = 1; k <= n_; ++k) {
            if (k != j) {
                multiplier = std::max(multiplier, std::fabs(s_.W(k, j)));
            }
        }
        const Extended reach = (bound_ + multiplier * pivotLargest_) * margin;
        bound_ = std::max(reach, pivotLargest_);
        return reach <= std::numeric_limits<Extended>::max() / 4;
    }

    // The first of the rows j..N holding the largest |W[k][j]|, 0 when all are zero.
    int LargestCandidate(int j) const {
        Extended largest = 0;
        int row = 0;
        for (int k = j; k <= n_; ++k) {
            const Extended candidate = std::fabs(s_.W(k, j));
            if (candidate > largest) {
                largest = candidate;
                row = k;
            }
        }
        return row;
    }

    // All 2N+1 columns move, so the identity part still ends as the inverse.
    void ExchangeRows(int j, int r) {
        Extended* a = &s_.W(j, 1);
        Extended* b = &s_.W(r, 1);
        for (int l = 0; l < 2 * n_ + 1; ++l) {
            std::swap(a[l], b[l]);
        }
        std::swap(original_[j], original_[r]);
    }

    // From step j on, the identity column of the pivot row's original row is
    // updated like any other; its zeros in the earlier pivot rows are written first.
    void BringIntoUse(int j) {
        const int i = original_[j];
        for (int q = 1; q < j; ++q) {
            s_.W(q, n_ + 1 + i) = Zero(negativeZeros_[q]);
        }
        inUse_[i] = true;
    }

    // Columns j+1..N+1 and the identity columns in use, as runs of adjacent
    // 0-based offsets in ascending order; without exchanges they form one run.
    // Column j itself is set directly: it becomes exactly 1 in the pivot row and
    // exactly +0 elsewhere (m - m * 1).
    void ListColumnsInUse(int j) {
        runCount_ = 0;
        AddColumns(j, n_ + 1);
        for (int i = 1; i <= n_; ++i) {
            if (inUse_[i]) {
                AddColumns(n_ + i, n_ + i + 1);
            }
        }
    }

    void AddColumns(int begin, int end) {
        if (runCount_ > 0 && runs_[runCount_ - 1].end == begin) {
            runs_[runCount_ - 1].end = end;
        } else {
            runs_[runCount_++] = {begin, end};
        }
    }

    // Returns the offset of the column whose quotient overflowed, or NoOverflow.
    // Notes the largest magnitude of the divided row.
    int DividePivotRow(int j, Extended p) {
        Extended* row = &s_.W(j, 1);
        row[j - 1] = 1.0L;
        pivotLargest_ = 1.0L;
        for (int r = 0; r < runCount_; ++r) {
            for (int offset = runs_[r].begin; offset < runs_[r].end; ++offset) {
                const Extended quotient = row[offset] / p;
                if (Overflows(quotient)) {
                    return offset;
                }
                row[offset] = quotient;
                pivotLargest_ = std::max(pivotLargest_, std::fabs(quotient));
            }
        }
        return NoOverflow;
    }

    // Returns the offset of the column whose product or difference overflowed,
    // or NoOverflow. An overflowing product is infinite and makes the difference
    // infinite or not a number, so one check after the difference covers both.
    template <bool Check> int ClearRow(int k, int j, Extended m) {
        const Extended* pivotRow = &s_.W(j, 1);
        Extended* row = &s_.W(k, 1);
        row[j - 1] = +0.0L;
        for (int r = 0; r < runCount_; ++r) {
            for (int offset = runs_[r].begin; offset < runs_[r].end; ++offset) {
                const Extended difference = row[offset] - m * pivotRow[offset];
                if (Check && Overflows(difference)) {
                    return offset;
                }
                row[offset] = difference;
            }
        }
        return NoOverflow;
    }

    // Row splitRow stopped at column offset splitOffset: its pending zeros left
    // of that column were already updated to splitNegative, the rest were not.
    [[noreturn]] void StopAtOverflow(int splitRow = 0, int splitOffset = 0, bool splitNegative = false) {
        WritePendingZeros(splitRow, splitOffset, splitNegative);
        ThrowOverflow();
    }

    // Writes the zeros of the identity columns not in use as the full-width loops
    // would hold them; each row's own 1 stays.
    void WritePendingZeros(int splitRow = 0, int splitOffset = 0, bool splitNegative = false) {
        for (int q = 1; q <= n_; ++q) {
            Extended* row = &s_.W(q, 1);
            for (int i = 1; i <= n_; ++i) {
                const int offset = n_ + i;
                if (inUse_[i] || original_[q] == i) {
                    continue;
                }
                const bool updated = q == splitRow && offset < splitOffset;
                row[offset] = Zero(updated ? splitNegative : negativeZeros_[q]);
            }
        }
    }

    static Extended Zero(bool negative) { return negative ? -0.0L : +0.0L; }

    EquationState& s_;
    const int n_;
    int original_[MaxOrder + 1] = {};       // the original row now at workspace row q
    bool inUse_[MaxOrder + 1] = {};         // the identity column of original row i is updated
    bool negativeZeros_[MaxOrder + 1] = {}; // row q's zeros in the columns not in use are -0
    struct ColumnRun {
        int begin, end;
    };
    ColumnRun runs_[MaxOrder + 1] = {}; // the offsets the current step updates
    int runCount_ = 0;
    Extended bound_ = 1;        // no workspace cell is larger in magnitude
    Extended pivotLargest_ = 1; // the largest magnitude in the divided pivot row
};

} // namespace

void Eliminate(EquationState& s) {
    const int n = s.FRowCount;
    assert(n >= MinOrder && n <= MaxOrder);
    s.FSolved = false;
    BuildWorkspace(s, n);
    s.FDeterminant = 1.0L;
    s.FSolved = Reduction(s).Run();
}

} // namespace kovrin
