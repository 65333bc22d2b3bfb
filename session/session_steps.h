#pragma once
// The steps of a system in the arithmetic and the display form the user
// chose: exact steps show every value from its exact rational, 80-bit steps
// show the stored values as the grids do. In the Fraction form a value shows
// as a reduced fraction (the exact rational, or for 80-bit steps the decimal
// the stored value stands for), falling back to the Automatic form where the
// fraction has more digits than the precision.
//
// The elimination and its texts are apart: the results engine eliminates once
// (session/computed_steps.h; the costly part, seconds for exact steps of
// large decimals at N = 25), TextsOf gives the texts of any display form over
// that computation in constant time, formatting a cell only when it is read.
// StepsOf does both in one call, on the caller's thread.
//
// StepsOf reads the state's order and coefficients only (not its results);
// state.FRowCount must be 2..25. Both always give steps. Nothing throws
// except std::bad_alloc.

#include "core/equation_state.h"
#include "core/step_texts.h"
#include "session/computed_steps.h"
#include "session/session.h"

#include <memory>

namespace kovrin {

struct StepsForm {
    bool Exact = true;
    bool Fraction = false;
    NumberForm Form;
};

// The texts of steps in form; the arithmetic is that of steps (form.Exact is
// not read).
std::unique_ptr<StepTexts> TextsOf(const ComputedSteps& steps, const StepsForm& form);
std::unique_ptr<StepTexts> StepsOf(const EquationState& state, const StepsForm& form);

// The arithmetic and the form the session has in force.
StepsForm StepsFormOf(const Session& session);

} // namespace kovrin
