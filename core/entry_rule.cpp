/*
 * Turns the text of a cell into a TypedValue: text without a slash brings the rounding found while
 * parsing, text with one is divided exactly and rounded once, from the quotient. An early return
 * leaves the fault at NotANumber unless a line before it has set another.
 */
#include "core/entry_rule.h"

#include "core/number_text.h"

#include <flint/fmpq.h>

#include <cmath>

namespace kovrin {

EntryReading ReadEntry(std::string_view text, char decimalSeparator) {
    EntryReading reading;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        const auto decimal = ParseEntryDecimal(text, decimalSeparator);
        if (decimal) {
            reading.Value = TypedValue::FromDecimal(decimal->Rounded, decimal->Exact);
            reading.Fault = EntryFault::None;
        }
        return reading;
    }
    // The parts' own roundings play no part: only the quotient's counts.
    const auto numerator = ParseEntryDecimal(text.substr(0, slash), decimalSeparator, false);
    const auto denominator = ParseEntryDecimal(text.substr(slash + 1), decimalSeparator, false);
    if (!numerator || !denominator) {
        return reading;
    }
    if (denominator->Exact.Digits.empty()) {
        reading.Fault = EntryFault::ZeroDenominator;
        return reading;
    }
    Rational quotient(numerator->Exact);
    fmpq_div(quotient.Get(), quotient.Get(), Rational(denominator->Exact).Get());
    // An exact zero carries no sign, so the sign is taken from the two parts: -0/3 gives true,
    // -0/-3 gives false.
    const bool negative = numerator->Exact.Negative != denominator->Exact.Negative;
    reading.Value = TypedValue::FromExact(quotient, negative);
    if (reading.Value) {
        reading.Fault = EntryFault::None;
    }
    return reading;
}

} // namespace kovrin
