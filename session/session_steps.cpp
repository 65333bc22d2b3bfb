/*
 * Turns the recorded steps of an elimination into texts, choosing the formatter by the arithmetic
 * the record holds and by whether fractions are shown. StepsOf computes the record and passes it
 * to TextsOf, which can also serve a record made earlier. The record is shared and not copied, and
 * each formatter is a closure that carries its own form.
 */
#include "session/session_steps.h"

#include "core/exact_text.h"

#include <utility>

namespace kovrin {

namespace {

// The values come from the record, where they stay, as LowestTerms asks.
std::unique_ptr<StepTexts> ExactTexts(std::shared_ptr<const StepRecord<Quotient>> record,
                                      std::shared_ptr<LowestTerms> terms, const StepsForm& steps) {
    // Copied so that the closures can hold it by value: they are called after this function
    // returned, when the caller's StepsForm may be gone.
    const NumberForm form = steps.Form;
    if (steps.Fraction) {
        return TextsOfSteps(std::move(record), [form, terms = std::move(terms)](const Quotient& value) {
            return FormatFraction(terms->Of(value), form.Precision, form.Marks);
        });
    }
    return TextsOfSteps(std::move(record), [form](const Quotient& value) {
        return FormatExact(value, form.Format, form.Precision, form.Digits, form.Marks);
    });
}

std::unique_ptr<StepTexts> FloatTexts(std::shared_ptr<const StepRecord<Extended>> record,
                                      const StepsForm& steps) {
    const NumberForm form = steps.Form;
    if (steps.Fraction) {
        return TextsOfSteps(std::move(record), [form](Extended value) {
            return FormatFraction(Rational::FromStored(value), form.Precision, form.Marks);
        });
    }
    return TextsOfSteps(std::move(record), [form](Extended value) {
        return FormatValue(value, form.Format, form.Precision, form.Digits, form.Marks);
    });
}

} // namespace

std::unique_ptr<StepTexts> TextsOf(const ComputedSteps& steps, const StepsForm& form) {
    if (const auto* exact = std::get_if<std::shared_ptr<const StepRecord<Quotient>>>(&steps.Record)) {
        return ExactTexts(*exact, steps.Terms, form);
    }
    // The record is one of two kinds; std::get would throw if it held neither of those tried here.
    return FloatTexts(std::get<std::shared_ptr<const StepRecord<Extended>>>(steps.Record), form);
}

std::unique_ptr<StepTexts> StepsOf(const EquationState& state, const StepsForm& form) {
    // The computed steps are a temporary; the texts take shares of its record and terms, not
    // references into it.
    return TextsOf(*ComputeSteps(state, form.Exact), form);
}

StepsForm StepsFormOf(const Session& session) {
    return {session.ExactEnabled(), session.DisplayMode() == DisplayFraction, session.Form()};
}

} // namespace kovrin
