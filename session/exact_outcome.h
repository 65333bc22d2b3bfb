#pragma once
// The exact results of one system as a value: what the window, "--solve" and
// the tests receive instead of an exception or a flag beside the results.
//
// ComputeExact solves the system as typed (core/exact_solver.h) and, where
// it is singular, classifies it (core/exact_general_solution.h). It looks at
// the stop token between its parts (reading the values, the solve, the
// classification) and gives Cancelled once a stop was asked for; a part that
// is one call of FLINT cannot be interrupted, but the cost limit
// (ExactAffordable) keeps each of them under a second or so. It never throws
// except std::bad_alloc and is safe on any thread: it shares nothing.

#include "core/equation_state.h"
#include "core/exact_general_solution.h"
#include "core/exact_solver.h"

#include <stop_token>

namespace kovrin {

struct ExactOutcome {
    enum class Kind {
        Solved,      // one solution: Solution is regular
        Singular,    // none or infinitely many: General says which
        TooCostly,   // not attempted: beyond the cost limit
        SwitchedOff, // not attempted: exact results are off
        Cancelled,   // a stop was asked for before it ended
    };
    Kind What = Kind::SwitchedOff;
    ExactSolution Solution;
    GeneralSolution General;
};

// Whether exact results of this system are worth the wait: the one cost
// limit for every exact computation.
bool ExactAffordable(const EquationState& system);

// The exact results of the system held in A (FRowCount in MinOrder..MaxOrder,
// every value finite), whatever their cost.
ExactOutcome ComputeExact(const EquationState& system, std::stop_token stop = {});

// As ComputeExact, but TooCostly or SwitchedOff where those hold.
ExactOutcome ExactIfAffordable(const EquationState& system, bool switchedOn, std::stop_token stop = {});

} // namespace kovrin
