/*
 * Gathers a row's exact values while building their common denominator, then scales each value
 * once to find the widest integer; the row itself keeps the unscaled fractions.
 */
#include "core/integer_rows.h"

#include "core/integer.h"

#include <algorithm>

namespace kovrin {

IntegerRow ReadRow(const EquationState& state, int i) {
    const int n = state.FRowCount;
    IntegerRow row;
    fmpz* multiplier = fmpq_numref(row.Multiplier.Get());
    fmpz_one(multiplier);
    for (int j = 1; j <= n + 1; ++j) {
        row.Values.push_back(state.ExactValue(i, j));
        fmpz_lcm(multiplier, multiplier, fmpq_denref(row.Values.back().Get()));
    }
    Integer scaled;
    for (std::size_t j = 0; j < row.Values.size(); ++j) {
        ScaledInteger(row, j, scaled.Get());
        if (!fmpz_is_zero(scaled.Get())) {
            row.Width = std::max(row.Width, static_cast<long>(fmpz_sizeinbase(scaled.Get(), 10)));
        }
    }
    return row;
}

void ScaledInteger(const IntegerRow& row, std::size_t j, fmpz* result) {
    const fmpq* value = row.Values[j].Get();
    // The multiplier is a multiple of the denominator, so this division leaves no remainder: 5/6
    // with multiplier 12 gives 2, then 10.
    fmpz_divexact(result, row.MultiplierInteger(), fmpq_denref(value));
    fmpz_mul(result, result, fmpq_numref(value));
}

} // namespace kovrin
