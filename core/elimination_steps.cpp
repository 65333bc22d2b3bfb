#include "core/elimination_steps.h"

#include "core/integer.h"

#include <flint/fmpz_vec.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace kovrin {
namespace {

// The 80-bit working matrix [A | b | I], rows and columns from 1.
class Workspace {
public:
    explicit Workspace(const EquationState& state)
        : FOrder(state.FRowCount), FWidth(2 * state.FRowCount + 1),
          FCells(static_cast<size_t>(FOrder * FWidth)) {
        for (int i = 1; i <= FOrder; ++i) {
            for (int j = 1; j <= FOrder + 1; ++j) {
                At(i, j) = state.A(i, j);
            }
            At(i, FOrder + 1 + i) = 1.0L;
        }
    }

    Extended& At(int row, int col) { return FCells[static_cast<size_t>((row - 1) * FWidth + col - 1)]; }
    Extended* Row(int row) { return &At(row, 1); }
    const std::vector<Extended>& Cells() const { return FCells; }
    int Order() const { return FOrder; }
    int Width() const { return FWidth; }

    void Exchange(int a, int b) { std::swap_ranges(Row(a), Row(a) + FWidth, Row(b)); }

private:
    int FOrder;
    int FWidth;
    std::vector<Extended> FCells;
};

// Where a run looks for a stop: after each operation it records.
class Watch {
public:
    Watch(std::stop_token stop, const StepProgress& progress) : FStop(std::move(stop)), FProgress(progress) {}

    bool Stopped() const { return FStop.stop_requested(); }
    // False when the run is to end before its next operation.
    bool Recorded(int steps) const {
        if (FProgress) {
            FProgress(steps);
        }
        return !FStop.stop_requested();
    }

private:
    std::stop_token FStop;
    const StepProgress& FProgress;
};

// --- exact ---

// The exact working matrix [A | b | I]: row k is the integers V_k over one
// positive denominator d_k, with no common factor left between them. Row
// operations then cost two integer products per cell and one gcd pass per
// row, where rationals cell by cell would reduce every product and sum.
class ExactRows {
public:
    explicit ExactRows(const EquationState& state)
        : FOrder(state.FRowCount), FWidth(2 * state.FRowCount + 1),
          FCells(_fmpz_vec_init(static_cast<slong>(FOrder) * FWidth)), FDenominators(_fmpz_vec_init(FOrder)) {
        Integer common;
        for (int i = 1; i <= FOrder; ++i) {
            std::vector<Rational> values;
            for (int j = 1; j <= FOrder + 1; ++j) {
                values.push_back(state.ExactValue(i, j));
            }
            values.push_back(Rational(1, 1));
            // The least common denominator of the row (the 1 shares any).
            fmpz* d = Denominator(i);
            fmpz_one(d);
            for (const Rational& v : values) {
                fmpz_lcm(d, d, fmpq_denref(v.Get()));
            }
            for (int j = 1; j <= FOrder + 1; ++j) {
                const fmpq* v = values[static_cast<size_t>(j - 1)].Get();
                fmpz_divexact(common.Get(), d, fmpq_denref(v));
                fmpz_mul(At(i, j), fmpq_numref(v), common.Get());
            }
            fmpz_set(At(i, FOrder + 1 + i), d);
        }
    }
    ~ExactRows() {
        _fmpz_vec_clear(FCells, static_cast<slong>(FOrder) * FWidth);
        _fmpz_vec_clear(FDenominators, FOrder);
    }
    ExactRows(const ExactRows&) = delete;
    ExactRows& operator=(const ExactRows&) = delete;

    int Order() const { return FOrder; }
    int Width() const { return FWidth; }
    fmpz* Row(int row) { return FCells + static_cast<slong>(row - 1) * FWidth; }
    fmpz* At(int row, int col) { return Row(row) + col - 1; }
    fmpz* Denominator(int row) { return FDenominators + row - 1; }
    bool IsZero(int row, int col) { return fmpz_is_zero(At(row, col)) != 0; }
    Quotient Value(int row, int col) { return Quotient(At(row, col), Denominator(row)); }

    // The row's values as the record keeps them.
    std::vector<Quotient> Values(int row) {
        std::vector<Quotient> values;
        values.reserve(static_cast<size_t>(FWidth));
        for (int l = 1; l <= FWidth; ++l) {
            values.push_back(Value(row, l));
        }
        return values;
    }

    void Exchange(int a, int b) {
        _fmpz_vec_swap(Row(a), Row(b), FWidth);
        fmpz_swap(Denominator(a), Denominator(b));
    }

    // Row p divided by its value in column j (not zero).
    void Scale(int p, int j) {
        fmpz* row = Row(p);
        fmpz* d = Denominator(p);
        // The value's own numerator is the new denominator, up to the row's
        // content, which divides it.
        fmpz_abs(d, At(p, j));
        if (fmpz_sgn(At(p, j)) < 0) {
            _fmpz_vec_neg(row, row, FWidth);
        }
        Reduce(p);
    }

    // Row k less its value in column j times row p, whose value there is 1.
    void Subtract(int k, int p, int j) {
        Integer m;
        fmpz_set(m.Get(), At(k, j));
        fmpz* row = Row(k);
        _fmpz_vec_scalar_mul_fmpz(row, row, FWidth, Denominator(p));
        _fmpz_vec_scalar_submul_fmpz(row, Row(p), FWidth, m.Get());
        fmpz_mul(Denominator(k), Denominator(k), Denominator(p));
        Reduce(k);
    }

private:
    // Takes out what the row's integers share with its denominator.
    void Reduce(int k) {
        Integer g;
        _fmpz_vec_content(g.Get(), Row(k), FWidth);
        fmpz_gcd(g.Get(), g.Get(), Denominator(k));
        if (!fmpz_is_one(g.Get())) {
            _fmpz_vec_scalar_divexact_fmpz(Row(k), Row(k), FWidth, g.Get());
            fmpz_divexact(Denominator(k), Denominator(k), g.Get());
        }
    }

    int FOrder;
    int FWidth;
    fmpz* FCells;
    fmpz* FDenominators;
};

// The first of rows from..N with a non-zero value in column j, 0 for none.
int FirstNonZero(ExactRows& w, int from, int j) {
    for (int k = from; k <= w.Order(); ++k) {
        if (!w.IsZero(k, j)) {
            return k;
        }
    }
    return 0;
}

// Makes column j a unit column with its 1 in row p; false when stopped on the way.
bool ExactColumn(ExactRows& w, StepRecord<Quotient>& record, int p, int j, const Watch& watch) {
    if (!fmpz_equal(w.At(p, j), w.Denominator(p))) {
        Quotient pivot = w.Value(p, j);
        w.Scale(p, j);
        record.AddRowChange({OperationKind::Scale, p, 0, j, std::move(pivot)}, w.Values(p));
        if (!watch.Recorded(record.StepCount())) {
            return false;
        }
    }
    for (int k = 1; k <= w.Order(); ++k) {
        if (k == p || w.IsZero(k, j)) {
            continue;
        }
        Quotient times = w.Value(k, j);
        fmpz_neg(fmpq_numref(times.Get()), fmpq_numref(times.Get()));
        w.Subtract(k, p, j);
        record.AddRowChange({OperationKind::Add, k, p, j, std::move(times)}, w.Values(k));
        if (!watch.Recorded(record.StepCount())) {
            return false;
        }
    }
    return true;
}

// --- 80-bit, as Eliminate ---

bool Overflows(Extended value) {
    return !(std::fabs(value) <= std::numeric_limits<Extended>::max());
}

// The first of the rows j..N holding the largest magnitude, 0 when all are zero.
int LargestCandidate(Workspace& w, int j) {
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
    FloatRun(Workspace& w, StepRecord<Extended>& record, const Watch& watch)
        : w_(w), record_(record), watch_(watch) {}

    // False when the run ended at column j: stopped, or with its outcome
    // recorded.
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
            if (!Recorded()) {
                return false;
            }
        }
        const Extended p = w_.At(j, j);
        if (Overflows(determinant_ * p)) {
            record_.SetOutcome({StepEnd::Overflow, j, 0, 0, OperationKind::Scale, {}});
            return false;
        }
        determinant_ = determinant_ * p;
        return Divide(j, p) && Clear(j);
    }
    // Whether the run ended because a stop was asked for.
    bool Stopped() const { return stopped_; }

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
        return Recorded();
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
            if (!Recorded()) {
                return false;
            }
        }
        return true;
    }

    bool Recorded() {
        stopped_ = !watch_.Recorded(record_.StepCount());
        return !stopped_;
    }

    // A copy of a row to work on, so that a row whose update overflows keeps
    // its values.
    std::vector<Extended>& Scratch(int row) {
        scratch_.assign(w_.Row(row), w_.Row(row) + w_.Width());
        return scratch_;
    }

    Workspace& w_;
    StepRecord<Extended>& record_;
    const Watch& watch_;
    bool stopped_ = false;
    std::vector<Extended> scratch_;
    Extended determinant_ = 1.0L;
};

} // namespace

std::optional<StepRecord<Quotient>> ExactSteps(const EquationState& state, std::stop_token stop,
                                               const StepProgress& progress) {
    const Watch watch(std::move(stop), progress);
    if (watch.Stopped()) {
        return std::nullopt;
    }
    ExactRows w(state);
    std::vector<Quotient> start;
    for (int i = 1; i <= w.Order(); ++i) {
        std::vector<Quotient> row = w.Values(i);
        std::move(row.begin(), row.end(), std::back_inserter(start));
    }
    StepRecord<Quotient> record(w.Order(), start);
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
            record.AddSwap({OperationKind::Swap, pivotRow, r, j, Quotient()});
            if (!watch.Recorded(record.StepCount())) {
                return std::nullopt;
            }
        }
        if (!ExactColumn(w, record, pivotRow, j, watch)) {
            return std::nullopt;
        }
        ++pivotRow;
    }
    if (!outcome.Free.empty()) {
        outcome.End = StepEnd::Infinite;
        outcome.Column = outcome.Free.front();
        // Below the pivots every coefficient is 0; a constant that is not
        // reads 0 = c.
        for (int k = pivotRow; k <= n; ++k) {
            if (!w.IsZero(k, n + 1)) {
                outcome.End = StepEnd::Inconsistent;
                outcome.Row = k;
                break;
            }
        }
    }
    record.SetOutcome(outcome);
    return record;
}

std::optional<StepRecord<Extended>> FloatSteps(const EquationState& state, std::stop_token stop,
                                               const StepProgress& progress) {
    const Watch watch(std::move(stop), progress);
    if (watch.Stopped()) {
        return std::nullopt;
    }
    Workspace w(state);
    StepRecord<Extended> record(w.Order(), w.Cells());
    FloatRun run(w, record, watch);
    for (int j = 1; j <= w.Order(); ++j) {
        if (!run.Column(j)) {
            break;
        }
    }
    if (run.Stopped()) {
        return std::nullopt;
    }
    return record;
}

} // namespace kovrin
