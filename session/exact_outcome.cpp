/*
 * Runs the exact solve and, for a singular system, the classification, with gates before them for
 * the switch and the predicted cost.
 */
#include "session/exact_outcome.h"

namespace kovrin {

bool ExactAffordable(const EquationState& system) {
    return PredictExactSeconds(system) <= ExactBudgetSeconds;
}

ExactOutcome ComputeExact(const EquationState& system, std::stop_token stop) {
    ExactOutcome outcome;
    // Cancelled stands until a result is complete, so the returns after a stop need no label of
    // their own.
    outcome.What = ExactOutcome::Kind::Cancelled;
    if (stop.stop_requested()) {
        return outcome;
    }
    outcome.Solution = SolveExactly(system);
    if (stop.stop_requested()) {
        return outcome;
    }
    if (outcome.Solution.Regular) {
        outcome.What = ExactOutcome::Kind::Solved;
        return outcome;
    }
    outcome.General = ClassifyExactly(system);
    // A stop during the classification leaves Cancelled, though General is then filled.
    if (!stop.stop_requested()) {
        outcome.What = ExactOutcome::Kind::Singular;
    }
    return outcome;
}

ExactOutcome ExactIfAffordable(const EquationState& system, bool switchedOn, std::stop_token stop) {
    ExactOutcome outcome;
    if (!switchedOn) {
        // What still holds its default, SwitchedOff.
        return outcome;
    }
    if (!ExactAffordable(system)) {
        outcome.What = ExactOutcome::Kind::TooCostly;
        return outcome;
    }
    return ComputeExact(system, std::move(stop));
}

} // namespace kovrin
