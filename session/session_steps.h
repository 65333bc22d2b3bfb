#pragma once
// The steps of a system in the arithmetic and the display form the user
// chose: exact steps show every value from its exact rational, 80-bit steps
// show the stored values as the grids do.
//
// StepsOf reads the state's order and coefficients only (not its results),
// so it may run before or after Solve. state.FRowCount must be 2..25.
// Nothing throws except std::bad_alloc.

#include "core/equation_state.h"
#include "core/step_texts.h"
#include "session/session.h"

#include <memory>

namespace kovrin {

std::unique_ptr<StepTexts> StepsOf(const EquationState& state, bool exact, const NumberForm& form);

} // namespace kovrin
