#pragma once
// The record of one system's elimination in one arithmetic, made once and
// then shown in any display form (session/session_steps.h formats it). The
// results engine is where it is made (ResultsEngine::Steps and RunSteps).
//
// ComputeSteps reads the state's order and coefficients only (not its
// results), so it may run before or after Solve; state.FRowCount must be
// 2..25. It gives nullopt when stop was requested before its end (see
// core/elimination_steps.h). Nothing throws except std::bad_alloc; it shares
// nothing, so any thread may run it.

#include "core/equation_state.h"
#include "core/lowest_terms.h"
#include "core/step_texts.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <variant>

namespace kovrin {

// Shared by every copy and every text made from it; never null, never
// changed. Exact steps come with the lowest terms of their values as the
// Fraction form finds them, shared the same way (null for 80-bit steps).
struct ComputedSteps {
    std::variant<std::shared_ptr<const StepRecord<Quotient>>, std::shared_ptr<const StepRecord<Extended>>>
        Record;
    std::shared_ptr<LowestTerms> Terms;
    bool Exact() const { return Record.index() == 0; }
};

std::optional<ComputedSteps> ComputeSteps(const EquationState& state, bool exact, std::stop_token stop = {});

} // namespace kovrin
