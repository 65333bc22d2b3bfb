/*
 * Runs one elimination in the arithmetic asked for and moves its record into shared constant
 * storage, so copies of the result copy pointers and not the steps.
 */
#include "session/computed_steps.h"

#include "core/elimination_steps.h"

#include <utility>

namespace kovrin {

namespace {

std::optional<ComputedSteps> Shared(std::optional<StepRecord<Quotient>> record) {
    if (!record) {
        return std::nullopt;
    }
    // Moving the record avoids copying its steps; every copy of this result shares the one
    // LowestTerms.
    return ComputedSteps{std::make_shared<const StepRecord<Quotient>>(std::move(*record)),
                         std::make_shared<LowestTerms>()};
}

std::optional<ComputedSteps> Shared(std::optional<StepRecord<Extended>> record) {
    if (!record) {
        return std::nullopt;
    }
    return ComputedSteps{std::make_shared<const StepRecord<Extended>>(std::move(*record)), nullptr};
}

} // namespace

std::optional<ComputedSteps> ComputeSteps(const EquationState& state, bool exact, std::stop_token stop) {
    if (exact) {
        return Shared(ExactSteps(state, std::move(stop)));
    }
    return Shared(FloatSteps(state, std::move(stop)));
}

} // namespace kovrin
