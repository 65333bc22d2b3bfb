#pragma once
// The system as typed, as rows of integers: each value of [A | b] is its
// exact value (EquationState::ExactValue), and row i times its least common
// denominator is a row of integers. Scaling a row changes no solution, so
// the exact solver and the exact classification both work on these integer
// rows and read one and the same system.
//
// Never throws except std::bad_alloc (FLINT aborts when memory runs out).

#include "core/equation_state.h"
#include "core/rational.h"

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

// The exact values of one row of [A | b] and the positive integer that
// makes them integers.
struct IntegerRow {
    std::vector<Rational> Values;
    // The least common denominator of Values (an integer).
    Rational Multiplier;
    // Decimal digits of the largest integer of the scaled row (0 for zeros).
    long Width = 0;

    const fmpz* MultiplierInteger() const { return fmpq_numref(Multiplier.Get()); }
};

// Row i (1..FRowCount) of [A | b]; every value must be finite.
IntegerRow ReadRow(const EquationState& state, int i);

// The integer of column j (0-based) of a row times its multiplier.
void ScaledInteger(const IntegerRow& row, std::size_t j, fmpz* result);

} // namespace kovrin
