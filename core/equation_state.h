#pragma once
// The one equation system the program holds: its order N, the coefficients with
// the constants in column N+1 (FMatrix, written A), the elimination workspace
// (FWork, written W), the determinant and the solved flag.
//
// Both arrays are fixed-size members indexed from 1, row-major. A cell outside
// the current N keeps whatever it holds; nothing clears it when N changes.
// What a cell of A was typed as is its TypedValue: A holds the rounding and
// FExact the exact values that differ from the shortest decimals of their
// roundings. An exact value counts only while A still holds its rounding, so
// a value written straight into A stands for its shortest decimal, as it
// always did, and never for an older exact value.
//
// The accessors never allocate and never throw; an index outside
// 1..25 x 1..26 (A) or 1..25 x 1..51 (W) is a programming error, stopped by
// an assert in builds without NDEBUG (the sanitizer build, scripts/sanitize.sh,
// is one); the release builds define NDEBUG and do not check.

#include "core/defaults.h"
#include "core/extended.h"
#include "core/typed_value.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace kovrin {

inline constexpr int MatrixColumns = MaxOrder + 1;   // coefficients and the constant
inline constexpr int WorkColumns = 2 * MaxOrder + 1; // [A | b | I]

struct EquationState {
    int32_t FRowCount = 0;
    Extended FDeterminant = 0;
    bool FSolved = false;

    Extended& A(int i, int j) { return FMatrix[Row(i)][Col(j, MatrixColumns)]; }
    Extended A(int i, int j) const { return FMatrix[Row(i)][Col(j, MatrixColumns)]; }
    Extended& W(int i, int j) { return FWork[Row(i)][Col(j, WorkColumns)]; }
    Extended W(int i, int j) const { return FWork[Row(i)][Col(j, WorkColumns)]; }

    // The value typed into cell (i, j) of A; SetTyped writes it.
    TypedValue Typed(int i, int j) const;
    void SetTyped(int i, int j, const TypedValue& value);
    // The exact value of cell (i, j) of A.
    Rational ExactValue(int i, int j) const { return Typed(i, j).Exact(); }

    Extended FMatrix[MaxOrder][MatrixColumns] = {};
    // Empty while no cell ever kept an exact value (the common case costs
    // nothing), else one per cell of FMatrix, row after row.
    std::vector<TypedValue> FExact;
    Extended FWork[MaxOrder][WorkColumns] = {};

private:
    static int Row(int i) {
        assert(i >= 1 && i <= MaxOrder);
        return i - 1;
    }
    static int Col(int j, int columns) {
        assert(j >= 1 && j <= columns);
        (void)columns;
        return j - 1;
    }
};

// Sets all 25 x 26 cells of FMatrix to +0.0, not only those of the current N,
// and drops every exact value.
// Leaves FRowCount, FWork, FDeterminant and FSolved as they are.
void ClearMatrix(EquationState& state);

// Makes n (MinOrder..MaxOrder) the order as a user who adds or drops
// equations expects: the coefficients of the first rows and columns stay where
// they are, each kept row's constant moves to the new constant column, and
// every other cell of the 25 x 26 FMatrix becomes +0.0 (so no value of an
// earlier order comes back into view). Leaves FWork, FDeterminant and FSolved
// as they are.
void ChangeOrder(EquationState& state, int n);

} // namespace kovrin
