#include "session/session_steps.h"

#include "core/elimination_steps.h"

namespace kovrin {
namespace {

// A rational in its lowest terms: "-2/3", "5".
std::string FractionText(const Rational& value) {
    return value.IsInteger() ? value.NumeratorText() : value.NumeratorText() + "/" + value.DenominatorText();
}

} // namespace

std::unique_ptr<StepTexts> StepsOf(const EquationState& state, bool exact, const NumberForm& form) {
    if (exact) {
        return TextsOfSteps(ExactSteps(state), FractionText);
    }
    return TextsOfSteps(FloatSteps(state), [form](Extended value) {
        return FormatValue(value, form.Format, form.Precision, form.Digits, form.Marks);
    });
}

} // namespace kovrin
