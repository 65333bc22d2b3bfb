#pragma once
// The steps of a system in the arithmetic and the display form the user
// chose: exact steps show every value from its exact rational, 80-bit steps
// show the stored values as the grids do. In the Fraction form a value shows
// as a reduced fraction (the exact rational, or for 80-bit steps the decimal
// the stored value stands for), falling back to the Automatic form where the
// fraction has more digits than the precision.
//
// StepsOf reads the state's order and coefficients only (not its results),
// so it may run before or after Solve. state.FRowCount must be 2..25.
// Nothing throws except std::bad_alloc.

#include "core/equation_state.h"
#include "core/step_texts.h"
#include "session/session.h"

#include <memory>

namespace kovrin {

struct StepsForm {
    bool Exact = true;
    bool Fraction = false;
    NumberForm Form;
};

std::unique_ptr<StepTexts> StepsOf(const EquationState& state, const StepsForm& form);

// The arithmetic and the form the session has in force.
StepsForm StepsFormOf(const Session& session);

} // namespace kovrin
