#include "core/equation_state.h"

namespace kovrin {

void ClearMatrix(EquationState& state) {
    for (auto& row : state.FMatrix) {
        for (Extended& cell : row) {
            cell = +0.0L;
        }
    }
}

void ChangeOrder(EquationState& state, int n) {
    assert(n >= MinOrder && n <= MaxOrder);
    const int old = state.FRowCount;
    const int kept = old < n ? old : n;
    Extended constants[MaxOrder] = {};
    for (int i = 1; i <= kept; ++i) {
        constants[i - 1] = state.A(i, old + 1);
    }
    for (int i = 1; i <= MaxOrder; ++i) {
        for (int j = 1; j <= MatrixColumns; ++j) {
            if (i > kept || j > kept) {
                state.A(i, j) = +0.0L;
            }
        }
    }
    for (int i = 1; i <= kept; ++i) {
        state.A(i, n + 1) = constants[i - 1];
    }
    state.FRowCount = n;
}

} // namespace kovrin
