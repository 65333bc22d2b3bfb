#pragma once
// Gauss-Jordan elimination of the system held in an EquationState.
//
// Builds the workspace [A | b | I] in W and reduces it to [I | x | inverse of A],
// taking the pivots from the diagonal in order: no pivot search, no row exchange.
// Every product, quotient and difference is rounded to the 64-bit significand
// and stored before the next step uses it, so a run is reproducible bit for bit.
//
// Results (FRowCount = N, 2 <= N <= 25, every used cell of A finite):
//   FSolved true   - all N pivots were non-zero; W[i][N+1] is x_i,
//                    W[i][N+1+j] is element (i, j) of the inverse and
//                    FDeterminant the product of the pivots.
//   FSolved false  - a pivot compared equal to zero (-0.0 included).
// Throws FloatingPointOverflow when a product, quotient or difference (or the
// determinant) goes beyond the Extended range. The cell or the determinant that
// would have received that result keeps its previous value, the run stops, and
// FSolved is false, so a partly reduced workspace is never taken for a result.
// Underflow is silent: results shrink to denormals or zero.
// Cells outside rows 1..N and columns 1..2N+1 of W are never touched.

#include "core/equation_state.h"

#include <stdexcept>

namespace kovrin {

struct FloatingPointOverflow : std::runtime_error {
    FloatingPointOverflow() : std::runtime_error("Floating point overflow") {}
};

void Eliminate(EquationState& state);

} // namespace kovrin
