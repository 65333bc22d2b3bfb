#include "session/session_steps.h"

#include "core/elimination_steps.h"
#include "core/exact_text.h"

namespace kovrin {

std::unique_ptr<StepTexts> StepsOf(const EquationState& state, const StepsForm& steps) {
    const NumberForm form = steps.Form;
    if (steps.Exact && steps.Fraction) {
        return TextsOfSteps(ExactSteps(state), [form](const Rational& value) {
            return FormatFraction(value, form.Precision, form.Marks);
        });
    }
    if (steps.Exact) {
        return TextsOfSteps(ExactSteps(state), [form](const Rational& value) {
            return FormatExact(value, form.Format, form.Precision, form.Digits, form.Marks);
        });
    }
    if (steps.Fraction) {
        return TextsOfSteps(FloatSteps(state), [form](Extended value) {
            return FormatFraction(Rational::FromStored(value), form.Precision, form.Marks);
        });
    }
    return TextsOfSteps(FloatSteps(state), [form](Extended value) {
        return FormatValue(value, form.Format, form.Precision, form.Digits, form.Marks);
    });
}

StepsForm StepsFormOf(const Session& session) {
    return {session.ExactEnabled(), session.DisplayMode() == DisplayFraction, session.Form()};
}

} // namespace kovrin
