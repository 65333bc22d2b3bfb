#pragma once
// The steps of one Gauss-Jordan elimination: the matrix [A | b | I] it starts
// from, every row operation in order with its factor, how the run ended, and
// the matrix after any step, given on demand.
//
// An operation changes one row (scale, add) or exchanges two, so the record
// keeps each version of a row once, tagged with the step that made it; an
// exchange stores no values at all. The matrix after step s is, for each row,
// its last version at or before s: a binary search per row, no arithmetic
// replayed. For N = 25 and 650 steps that is about 650 x 51 values instead of
// 650 x 25 x 51.
//
// Rows and columns count from 1; step 0 is the start, steps 1..StepCount() the
// operations. An index outside those ranges is a programming error (asserted).
// Nothing here throws except std::bad_alloc.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace kovrin {

enum class OperationKind : uint8_t { Swap, Scale, Add };

// Swap: rows Row and Other exchange. Scale: row Row is divided by Factor, the
// pivot. Add: Factor times row Other is added to row Row. Column is the pivot
// column the operation serves.
template <typename T> struct RowOperation {
    OperationKind Kind = OperationKind::Swap;
    int Row = 0;
    int Other = 0;
    int Column = 0;
    T Factor{};
};

enum class StepEnd : uint8_t { Solved, NoPivot, Overflow, Infinite, Inconsistent };

// NoPivot: Column had no usable pivot; the steps stop before it.
// Infinite and Inconsistent (exact runs only): the steps went on to the
// reduced row echelon form, passing over the columns without a pivot (Free,
// ascending; Column is the first of them). Inconsistent: row Row then reads
// 0 = c with c non-zero, the first such row; Infinite: every row below the
// pivots reads 0 = 0.
// Overflow: while column Column was worked, the operation Failing would have
// put a value beyond the range into row Row, column Cell; with Row 0 the
// determinant overflowed at that pivot. The failing operation is not among
// the steps and none of its results is kept.
struct StepOutcome {
    StepEnd End = StepEnd::Solved;
    int Column = 0;
    int Row = 0;
    int Cell = 0;
    OperationKind Failing = OperationKind::Scale;
    std::vector<int> Free;
};

template <typename T> class StepRecord {
public:
    // start: N rows of 2N+1 values, row after row.
    StepRecord(int order, const std::vector<T>& start)
        : FOrder(order), FVersions(static_cast<size_t>(order)) {
        assert(static_cast<int>(start.size()) == order * Width());
        // Room for the most row versions a run makes: the start, and per
        // column a division and N - 1 additions.
        FValues.reserve(static_cast<size_t>((order + order * order) * Width()));
        for (int row = 1; row <= order; ++row) {
            Keep(row, &start[static_cast<size_t>((row - 1) * Width())]);
        }
    }

    int Order() const { return FOrder; }
    int Width() const { return 2 * FOrder + 1; }
    int StepCount() const { return static_cast<int>(FOperations.size()); }
    const RowOperation<T>& Operation(int step) const {
        assert(step >= 1 && step <= StepCount());
        return FOperations[static_cast<size_t>(step - 1)];
    }
    const StepOutcome& Outcome() const { return FOutcome; }

    // The Width() values of row after step.
    const T* Row(int step, int row) const {
        assert(step >= 0 && step <= StepCount() && row >= 1 && row <= FOrder);
        const std::vector<Version>& versions = FVersions[static_cast<size_t>(row - 1)];
        const auto after = std::upper_bound(versions.begin(), versions.end(), step,
                                            [](int s, const Version& v) { return s < v.Step; });
        return &FValues[std::prev(after)->Offset];
    }
    const T& Cell(int step, int row, int col) const {
        assert(col >= 1 && col <= Width());
        return Row(step, row)[col - 1];
    }

    // A scale or add operation and the values it left in its row.
    void AddRowChange(RowOperation<T> operation, const T* values) {
        FOperations.push_back(std::move(operation));
        Keep(FOperations.back().Row, values);
    }
    // The same, taking the values over.
    void AddRowChange(RowOperation<T> operation, std::vector<T>&& values) {
        assert(static_cast<int>(values.size()) == Width());
        FOperations.push_back(std::move(operation));
        const size_t offset = FValues.size();
        FValues.insert(FValues.end(), std::make_move_iterator(values.begin()),
                       std::make_move_iterator(values.end()));
        FVersions[static_cast<size_t>(FOperations.back().Row - 1)].push_back({StepCount(), offset});
    }
    void AddSwap(RowOperation<T> operation) {
        const int step = StepCount();
        const auto first = static_cast<size_t>(Row(step, operation.Row) - FValues.data());
        const auto second = static_cast<size_t>(Row(step, operation.Other) - FValues.data());
        FOperations.push_back(std::move(operation));
        FVersions[static_cast<size_t>(FOperations.back().Row - 1)].push_back({StepCount(), second});
        FVersions[static_cast<size_t>(FOperations.back().Other - 1)].push_back({StepCount(), first});
    }
    void SetOutcome(const StepOutcome& outcome) { FOutcome = outcome; }

private:
    struct Version {
        int Step;
        size_t Offset;
    };

    void Keep(int row, const T* values) {
        const size_t offset = FValues.size();
        FValues.insert(FValues.end(), values, values + Width());
        FVersions[static_cast<size_t>(row - 1)].push_back({StepCount(), offset});
    }

    int FOrder;
    std::vector<T> FValues;
    std::vector<std::vector<Version>> FVersions; // by row, in step order
    std::vector<RowOperation<T>> FOperations;
    StepOutcome FOutcome;
};

} // namespace kovrin
