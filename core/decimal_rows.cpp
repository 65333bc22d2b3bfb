/*
 * Turns one row of shortest decimals into integers over a shared power of ten: ReadRow runs first
 * and finds the least scale, which ScaledInteger then subtracts from each value's own.
 */
#include "core/decimal_rows.h"

#include "core/integer.h"

#include <algorithm>
#include <limits>

namespace kovrin {

DecimalRow ReadRow(const EquationState& state, int i) {
    const int n = state.FRowCount;
    DecimalRow row;
    long least = std::numeric_limits<long>::max();
    long highest = std::numeric_limits<long>::min();
    for (int j = 1; j <= n + 1; ++j) {
        ShortDecimal decimal = ShortestDecimal(state.A(i, j));
        const long scale = static_cast<long>(decimal.Exponent) - static_cast<long>(decimal.Digits.size());
        if (!decimal.Digits.empty()) {
            least = std::min(least, scale);
            highest = std::max(highest, static_cast<long>(decimal.Exponent));
        }
        row.Values.push_back(std::move(decimal));
        row.Scale.push_back(scale);
    }
    // Values 1.25 and 300 have scales -2 and 2, so Width is 3 - (-2) = 5, the length of 30000. A
    // row of zeros keeps both fields at 0.
    if (highest != std::numeric_limits<long>::min()) {
        row.LeastScale = least;
        row.Width = highest - least;
    }
    return row;
}

void PowerOfTen(fmpz* result, long exponent) {
    fmpz_set_ui(result, 10);
    fmpz_pow_ui(result, result, static_cast<unsigned long>(exponent));
}

void ScaledInteger(const DecimalRow& row, std::size_t j, fmpz* result) {
    const ShortDecimal& decimal = row.Values[j];
    // A zero took no part in the minimum, so its scale difference could be negative, which
    // PowerOfTen would cast to a huge exponent.
    if (decimal.Digits.empty()) {
        fmpz_zero(result);
        return;
    }
    Integer power;
    PowerOfTen(power.Get(), row.Scale[j] - row.LeastScale);
    fmpz_set_str(result, decimal.Digits.c_str(), 10);
    fmpz_mul(result, result, power.Get());
    if (decimal.Negative) {
        fmpz_neg(result, result);
    }
}

} // namespace kovrin
