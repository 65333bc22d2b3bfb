#include "core/elimination_steps.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace kovrin {
namespace {

// The working matrix [A | b | I] of one run, rows and columns from 1.
template <typename T> class Workspace {
public:
    Workspace(const EquationState& state, T (*convert)(Extended))
        : FOrder(state.FRowCount), FWidth(2 * state.FRowCount + 1),
          FCells(static_cast<size_t>(FOrder * FWidth)) {
        for (int i = 1; i <= FOrder; ++i) {
            for (int j = 1; j <= FOrder + 1; ++j) {
                At(i, j) = convert(state.A(i, j));
            }
            At(i, FOrder + 1 + i) = convert(1.0L);
        }
    }

    T& At(int row, int col) { return FCells[static_cast<size_t>((row - 1) * FWidth + col - 1)]; }
    T* Row(int row) { return &At(row, 1); }
    const std::vector<T>& Cells() const { return FCells; }
    int Order() const { return FOrder; }
    int Width() const { return FWidth; }

    void Exchange(int a, int b) { std::swap_ranges(Row(a), Row(a) + FWidth, Row(b)); }

private:
    int FOrder;
    int FWidth;
    std::vector<T> FCells;
};

Rational ExactValue(Extended value) {
    return Rational::FromStored(value);
}

Extended SameValue(Extended value) {
    return value;
}

// --- exact ---

// The first of rows from..N with a non-zero value in column j, 0 for none.
int FirstNonZero(Workspace<Rational>& w, int from, int j) {
    for (int k = from; k <= w.Order(); ++k) {
        if (!w.At(k, j).IsZero()) {
            return k;
        }
    }
    return 0;
}

// Makes column j a unit column with its 1 in row p.
void ExactColumn(Workspace<Rational>& w, StepRecord<Rational>& record, int p, int j) {
    const Rational pivot = w.At(p, j);
    if (!(pivot == Rational(1, 1))) {
        Rational* row = w.Row(p);
        for (int l = 0; l < w.Width(); ++l) {
            fmpq_div(row[l].Get(), row[l].Get(), pivot.Get());
        }
        record.AddRowChange({OperationKind::Scale, p, 0, j, pivot}, row);
    }
    const Rational* pivotRow = w.Row(p);
    for (int k = 1; k <= w.Order(); ++k) {
        const Rational m = w.At(k, j);
        if (k == p || m.IsZero()) {
            continue;
        }
        Rational* row = w.Row(k);
        for (int l = 0; l < w.Width(); ++l) {
            if (!pivotRow[l].IsZero()) {
                fmpq_submul(row[l].Get(), m.Get(), pivotRow[l].Get());
            }
        }
        Rational times;
        fmpq_neg(times.Get(), m.Get());
        record.AddRowChange({OperationKind::Add, k, p, j, std::move(times)}, row);
    }
}

// --- 80-bit, as Eliminate ---

bool Overflows(Extended value) {
    return !(std::fabs(value) <= std::numeric_limits<Extended>::max());
}

// The first of the rows j..N holding the largest magnitude, 0 when all are zero.
int LargestCandidate(Workspace<Extended>& w, int j) {
    Extended largest = 0;
    int row = 0;
    for (int k = j; k <= w.Order(); ++k) {
        if (std::fabs(w.At(k, j)) > largest) {
            largest = std::fabs(w.At(k, j));
            row = k;
        }
    }
    return row;
}

class FloatRun {
public:
    FloatRun(Workspace<Extended>& w, StepRecord<Extended>& record) : w_(w), record_(record) {}

    // False when the run ended at column j; the outcome is then recorded.
    bool Column(int j) {
        const int r = LargestCandidate(w_, j);
        if (r == 0) {
            record_.SetOutcome({StepEnd::NoPivot, j, 0, 0, OperationKind::Scale, {}});
            return false;
        }
        if (10.0L * std::fabs(w_.At(j, j)) < std::fabs(w_.At(r, j))) {
            w_.Exchange(j, r);
            record_.AddSwap({OperationKind::Swap, j, r, j, 0});
            determinant_ = -determinant_;
        }
        const Extended p = w_.At(j, j);
        if (Overflows(determinant_ * p)) {
            record_.SetOutcome({StepEnd::Overflow, j, 0, 0, OperationKind::Scale, {}});
            return false;
        }
        determinant_ = determinant_ * p;
        return Divide(j, p) && Clear(j);
    }

private:
    bool Divide(int j, Extended p) {
        if (p == 1.0L) {
            return true;
        }
        std::vector<Extended>& row = Scratch(j);
        for (int l = 1; l <= w_.Width(); ++l) {
            const Extended quotient = l == j ? 1.0L : row[static_cast<size_t>(l - 1)] / p;
            if (Overflows(quotient)) {
                record_.SetOutcome({StepEnd::Overflow, j, j, l, OperationKind::Scale, {}});
                return false;
            }
            row[static_cast<size_t>(l - 1)] = quotient;
        }
        std::copy(row.begin(), row.end(), w_.Row(j));
        record_.AddRowChange({OperationKind::Scale, j, 0, j, p}, w_.Row(j));
        return true;
    }

    bool Clear(int j) {
        for (int k = 1; k <= w_.Order(); ++k) {
            const Extended m = w_.At(k, j);
            if (k == j || m == 0) {
                continue;
            }
            std::vector<Extended>& row = Scratch(k);
            for (int l = 1; l <= w_.Width(); ++l) {
                const Extended difference =
                    l == j ? +0.0L : row[static_cast<size_t>(l - 1)] - m * w_.At(j, l);
                if (Overflows(difference)) {
                    record_.SetOutcome({StepEnd::Overflow, j, k, l, OperationKind::Add, {}});
                    return false;
                }
                row[static_cast<size_t>(l - 1)] = difference;
            }
            std::copy(row.begin(), row.end(), w_.Row(k));
            record_.AddRowChange({OperationKind::Add, k, j, j, -m}, w_.Row(k));
        }
        return true;
    }

    // A copy of a row to work on, so that a row whose update overflows keeps
    // its values.
    std::vector<Extended>& Scratch(int row) {
        scratch_.assign(w_.Row(row), w_.Row(row) + w_.Width());
        return scratch_;
    }

    Workspace<Extended>& w_;
    StepRecord<Extended>& record_;
    std::vector<Extended> scratch_;
    Extended determinant_ = 1.0L;
};

} // namespace

StepRecord<Rational> ExactSteps(const EquationState& state) {
    Workspace<Rational> w(state, ExactValue);
    StepRecord<Rational> record(w.Order(), w.Cells());
    const int n = w.Order();
    int pivotRow = 1;
    StepOutcome outcome;
    for (int j = 1; j <= n; ++j) {
        const int r = FirstNonZero(w, pivotRow, j);
        if (r == 0) {
            outcome.Free.push_back(j);
            continue;
        }
        if (r != pivotRow) {
            w.Exchange(pivotRow, r);
            record.AddSwap({OperationKind::Swap, pivotRow, r, j, Rational()});
        }
        ExactColumn(w, record, pivotRow, j);
        ++pivotRow;
    }
    if (!outcome.Free.empty()) {
        outcome.End = StepEnd::Infinite;
        outcome.Column = outcome.Free.front();
        // Below the pivots every coefficient is 0; a constant that is not
        // reads 0 = c.
        for (int k = pivotRow; k <= n; ++k) {
            if (!w.At(k, n + 1).IsZero()) {
                outcome.End = StepEnd::Inconsistent;
                outcome.Row = k;
                break;
            }
        }
    }
    record.SetOutcome(outcome);
    return record;
}

StepRecord<Extended> FloatSteps(const EquationState& state) {
    Workspace<Extended> w(state, SameValue);
    StepRecord<Extended> record(w.Order(), w.Cells());
    FloatRun run(w, record);
    for (int j = 1; j <= w.Order(); ++j) {
        if (!run.Column(j)) {
            break;
        }
    }
    return record;
}

} // namespace kovrin
