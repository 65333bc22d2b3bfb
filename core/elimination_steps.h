#pragma once
// The elimination of a system as the row operations that make it, in two
// arithmetics.
//
// ExactSteps works in exact rationals on the decimals the stored values stand
// for (Rational::FromStored), as taught by hand: the pivot of column j is the
// diagonal value unless that is zero, when row j is exchanged with the first
// row below holding a non-zero value. A column with no such row is passed
// over, as taught, and the next column takes its pivot from the same row on,
// so that a singular system ends in its reduced row echelon form (Infinite or
// Inconsistent). It never overflows. Its values and factors are kept as
// quotients not in lowest terms (Quotient::Reduced gives them so): the
// reduction is left to the few that are shown.
//
// FloatSteps repeats Eliminate (core/elimination.h) operation for operation in
// Extended: the same threshold row exchange, the same rounding of every
// product, quotient and difference, the same determinant check and the same
// overflow rule, so the matrix after its last step holds Eliminate's workspace
// bit for bit (but for the sign of zeros, which no text shows). An overflow
// ends the run as StepEnd::Overflow instead of throwing.
//
// Both: the pivot row is divided by its pivot (left out when the pivot is 1),
// then every other row with a non-zero value in the pivot column gets minus
// that value times the pivot row (left out when the value is zero). The pivot
// column becomes exactly 1 and 0. Steps work on all 2N+1 columns [A | b | I].
// state.FRowCount must be 2..25 and the used cells of A finite; state is only
// read. Nothing throws except std::bad_alloc and what progress throws.
//
// A run may be called off through stop (exact steps of large decimals take
// seconds): it looks for a stop before it starts and after each row operation,
// one atomic load, so a stop requested meanwhile ends it before its next
// operation. A stopped run gives nullopt, never a partial record. progress,
// when given, is told the number of steps recorded after each operation, on
// the computing thread, before the stop is looked for.

#include "core/equation_state.h"
#include "core/extended.h"
#include "core/quotient.h"
#include "core/step_record.h"

#include <functional>
#include <optional>
#include <stop_token>

namespace kovrin {

using StepProgress = std::function<void(int steps)>;

std::optional<StepRecord<Quotient>> ExactSteps(const EquationState& state, std::stop_token stop = {},
                                               const StepProgress& progress = {});
std::optional<StepRecord<Extended>> FloatSteps(const EquationState& state, std::stop_token stop = {},
                                               const StepProgress& progress = {});

} // namespace kovrin
