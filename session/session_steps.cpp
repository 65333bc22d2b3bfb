#include "session/session_steps.h"

#include "core/elimination_steps.h"
#include "core/exact_text.h"

#include <utility>

namespace kovrin {

namespace {

template <typename T> std::optional<ComputedSteps> Shared(std::optional<StepRecord<T>> record) {
    if (!record) {
        return std::nullopt;
    }
    return ComputedSteps{std::make_shared<const StepRecord<T>>(std::move(*record))};
}

std::unique_ptr<StepTexts> ExactTexts(std::shared_ptr<const StepRecord<Quotient>> record,
                                      const StepsForm& steps) {
    const NumberForm form = steps.Form;
    if (steps.Fraction) {
        return TextsOfSteps(std::move(record), [form](const Quotient& value) {
            return FormatFraction(value.Reduced(), form.Precision, form.Marks);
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

std::optional<ComputedSteps> ComputeSteps(const EquationState& state, bool exact, std::stop_token stop) {
    if (exact) {
        return Shared(ExactSteps(state, std::move(stop)));
    }
    return Shared(FloatSteps(state, std::move(stop)));
}

std::unique_ptr<StepTexts> TextsOf(const ComputedSteps& steps, const StepsForm& form) {
    if (const auto* exact = std::get_if<std::shared_ptr<const StepRecord<Quotient>>>(&steps.Record)) {
        return ExactTexts(*exact, form);
    }
    return FloatTexts(std::get<std::shared_ptr<const StepRecord<Extended>>>(steps.Record), form);
}

std::unique_ptr<StepTexts> StepsOf(const EquationState& state, const StepsForm& form) {
    return TextsOf(*ComputeSteps(state, form.Exact), form);
}

StepsForm StepsFormOf(const Session& session) {
    return {session.ExactEnabled(), session.DisplayMode() == DisplayFraction, session.Form()};
}

} // namespace kovrin
