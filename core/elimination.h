#pragma once
// Gauss-Jordan elimination of the system held in an EquationState.
//
// Builds the workspace [A | b | I] in W and reduces it to [I | x | inverse of A].
// Pivots come from the diagonal unless the diagonal candidate is small: at step j,
// when ten times |W[j][j]| is below the largest |W[k][j]| of the rows k = j..N,
// row j is exchanged, in all 2N+1 columns, with the first row holding that
// largest value, and the determinant changes sign. A system whose diagonal pivots
// are each at least a tenth of the largest candidate below them is reduced
// without any exchange. Rows already used as pivots are never exchanged.
// Every product, quotient and difference is rounded to the 64-bit significand
// and stored before the next step uses it, so a run is reproducible bit for bit.
// Updates that cannot change a value (subtracting a multiple of an exact zero)
// are left out; the results are those of the full-width loops bit for bit, but
// for the sign of zeros in the reduced columns 1..N, which nothing reads.
//
// Results (FRowCount = N, 2 <= N <= 25, every used cell of A finite):
//   FSolved true   - all N pivots were non-zero; W[i][N+1] is x_i,
//                    W[i][N+1+j] is element (i, j) of the inverse and
//                    FDeterminant the product of the pivots, negated once per
//                    row exchange.
//   FSolved false  - at some step every candidate compared equal to zero
//                    (-0.0 included), after rounding: the matrix counts as singular.
// Throws FloatingPointOverflow when a product, quotient or difference (or the
// determinant) goes beyond the Extended range. The cell or the determinant that
// would have received that result keeps its previous value, the run stops, and
// FSolved is false, so a partly reduced workspace is never taken for a result.
// Underflow is silent: results shrink to denormals or zero.
// A is never changed. Cells outside rows 1..N and columns 1..2N+1 of W are
// never touched.

#include "core/equation_state.h"

#include <stdexcept>

namespace kovrin {

struct FloatingPointOverflow : std::runtime_error {
    FloatingPointOverflow() : std::runtime_error("Floating point overflow") {}
};

void Eliminate(EquationState& state);

} // namespace kovrin
