#pragma once
// The system as typed, as rows of integers: each stored value of [A | b]
// stands for its shortest decimal (core/shortest_decimal.h), and row i times
// 10^-LeastScale_i is a row of integers with no common factor 10. Scaling a
// row changes no solution, so the exact solver and the exact classification
// both work on these integer rows and read one and the same system.
//
// Never throws except std::bad_alloc (FLINT aborts when memory runs out).

#include "core/equation_state.h"
#include "core/shortest_decimal.h"

#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include <vector>

namespace kovrin {

// An fmpz_mat that clears itself.
class IntegerMatrix {
public:
    IntegerMatrix(long rows, long cols) { fmpz_mat_init(FValue, rows, cols); }
    ~IntegerMatrix() { fmpz_mat_clear(FValue); }
    IntegerMatrix(const IntegerMatrix&) = delete;
    IntegerMatrix& operator=(const IntegerMatrix&) = delete;
    fmpz_mat_struct* Get() { return FValue; }
    const fmpz_mat_struct* Get() const { return FValue; }
    fmpz* At(long i, long j) { return fmpz_mat_entry(FValue, i, j); }
    const fmpz* At(long i, long j) const { return fmpz_mat_entry(FValue, i, j); }

private:
    fmpz_mat_t FValue;
};

// The decimals of one row of [A | b]: value (i, j) = Digits x 10^Scale[j].
struct DecimalRow {
    std::vector<ShortDecimal> Values;
    std::vector<long> Scale;
    // The least Scale of the non-zero values (0 for a row of zeros).
    long LeastScale = 0;
    // Decimal digits of the largest integer of the scaled row.
    long Width = 0;
};

// Row i (1..FRowCount) of [A | b]; every value must be finite.
DecimalRow ReadRow(const EquationState& state, int i);

// result = 10^exponent, exponent >= 0.
void PowerOfTen(fmpz* result, long exponent);

// The integer of column j (0-based) of a row times 10^-LeastScale.
void ScaledInteger(const DecimalRow& row, std::size_t j, fmpz* result);

} // namespace kovrin
