#include "core/equation_state.h"

namespace kovrin {

namespace {

int ExactKey(int i, int j) {
    return (i - 1) * MatrixColumns + j - 1;
}

} // namespace

TypedValue EquationState::Typed(int i, int j) const {
    const Extended rounded = A(i, j);
    const auto found = FExact.find(ExactKey(i, j));
    if (found != FExact.end() && SameBits(found->second.Rounded(), rounded)) {
        return found->second;
    }
    return TypedValue(rounded);
}

void EquationState::SetTyped(int i, int j, const TypedValue& value) {
    A(i, j) = value.Rounded();
    if (value.OwnExact()) {
        FExact[ExactKey(i, j)] = value;
    } else {
        FExact.erase(ExactKey(i, j));
    }
}

bool EquationState::AnyOwnExact() const {
    for (int i = 1; i <= FRowCount; ++i) {
        for (int j = 1; j <= FRowCount + 1; ++j) {
            if (Typed(i, j).OwnExact()) {
                return true;
            }
        }
    }
    return false;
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
