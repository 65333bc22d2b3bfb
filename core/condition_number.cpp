#include "core/condition_number.h"

#include <cmath>
#include <limits>

namespace kovrin {

namespace {

// The largest row sum of |M[i][j]|, where M[i][j] = at(i, j). A sum beyond the
// range becomes +infinity: no trap is enabled, and the callers want infinity.
template <typename Cell> Extended RowSumNorm(int n, Cell at) {
    Extended norm = 0;
    for (int i = 1; i <= n; ++i) {
        Extended sum = 0;
        for (int j = 1; j <= n; ++j) {
            sum += std::fabs(at(i, j));
        }
        if (sum > norm) {
            norm = sum;
        }
    }
    return norm;
}

} // namespace

Extended ConditionNumber(const EquationState& s) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    if (!s.FSolved) {
        return infinity;
    }
    const int n = s.FRowCount;
    const Extended matrixNorm = RowSumNorm(n, [&s](int i, int j) { return s.A(i, j); });
    const Extended inverseNorm = RowSumNorm(n, [&s, n](int i, int j) { return s.W(i, n + 1 + j); });
    const Extended product = matrixNorm * inverseNorm;
    // Infinity times an inverse that underflowed to zero: no meaningful value.
    return std::isnan(product) ? infinity : product;
}

} // namespace kovrin
