#pragma once
// Reference runs for the tests: the elimination written as plain full-width
// loops, every operation over all 2N+1 columns of every row, with the same
// overflow rule as Eliminate (the receiving cell keeps its value, the run stops,
// FSolved false, FloatingPointOverflow thrown).
//
// Diagonal takes every pivot from the diagonal; Threshold exchanges rows when
// ten times the diagonal candidate is below the largest candidate, as Eliminate
// does. Eliminate must agree with the Threshold run bit for bit except for the
// sign of zeros in columns 1..N, and with the Diagonal run wherever no exchange
// happens.

#include "core/elimination.h"

#include <gtest/gtest.h>

namespace kovrin::testing_support {

enum class Pivoting { Diagonal, Threshold };

void FullWidthEliminate(EquationState& state, Pivoting pivoting);

// Success when FSolved, the determinant and W rows 1..N, columns N+1..2N+1
// agree bit for bit and columns 1..N by value (the sign of their zeros is free).
testing::AssertionResult SameResults(const EquationState& x, const EquationState& y);

} // namespace kovrin::testing_support
