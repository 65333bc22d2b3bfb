#include "core/equation_state.h"

namespace kovrin {

void ClearMatrix(EquationState& state) {
    for (auto& row : state.FMatrix) {
        for (Extended& cell : row) {
            cell = +0.0L;
        }
    }
}

} // namespace kovrin
