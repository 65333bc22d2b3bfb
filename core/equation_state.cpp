/*
 * Keeps the roundings in FMatrix and the exact values in FExact in step: SetTyped writes both, and
 * Typed falls back on the rounding alone when the two no longer match. ChangeOrder moves cells
 * through this pair, so exact values travel with their constants.
 */
#include "core/equation_state.h"

namespace kovrin {

namespace {

std::size_t ExactKey(int i, int j) {
    return static_cast<std::size_t>((i - 1) * MatrixColumns + j - 1);
}

} // namespace

TypedValue EquationState::Typed(int i, int j) const {
    const Extended rounded = A(i, j);
    if (!FExact.empty()) {
        const TypedValue& kept = FExact[ExactKey(i, j)];
        if (kept.OwnExact() && SameBits(kept.Rounded(), rounded)) {
            return kept;
        }
    }
    return TypedValue(rounded);
}

void EquationState::SetTyped(int i, int j, const TypedValue& value) {
    A(i, j) = value.Rounded();
    if (value.OwnExact()) {
        FExact.resize(static_cast<std::size_t>(MaxOrder * MatrixColumns));
    }
    // Once the store exists, plain values go in too; otherwise an older exact value with the same
    // rounding would come back.
    if (!FExact.empty()) {
        FExact[ExactKey(i, j)] = value;
    }
}

void ClearMatrix(EquationState& state) {
    for (auto& row : state.FMatrix) {
        for (Extended& cell : row) {
            cell = +0.0L;
        }
    }
    state.FExact.clear();
}

void ChangeOrder(EquationState& state, int n) {
    assert(n >= MinOrder && n <= MaxOrder);
    const int old = state.FRowCount;
    const int kept = old < n ? old : n;
    // Copied out first because the clearing below covers the old constant column: from order 3 to
    // 5, column 4 is zeroed before the constants land in column 6.
    TypedValue constants[MaxOrder];
    for (int i = 1; i <= kept; ++i) {
        constants[i - 1] = state.Typed(i, old + 1);
    }
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j) {
            if (i > kept || j > kept) {
                state.SetTyped(i, j, TypedValue(+0.0L));
            }
        }
    }
    for (int i = 1; i <= kept; ++i) {
        state.SetTyped(i, n + 1, constants[i - 1]);
    }
    state.FRowCount = n;
}

} // namespace kovrin
