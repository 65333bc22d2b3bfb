#pragma once
// The text of exact results for the screen, by the same display rules as
// FormatValue (core/number_text.h), and the Fraction form.
//
// Never throws except std::bad_alloc; any magnitude, also far beyond the
// Extended range, gets its digits.

#include "core/number_text.h"
#include "core/quotient.h"
#include "core/rational.h"

#include <string>

namespace kovrin {

// Same display rules as FormatValue, but the digits shown are rounded once,
// straight from the exact value, half away from zero; an exact zero shows as 0.
std::string FormatExact(const Rational& value, FloatFormat format, int precision, int digits,
                        Separators separators);

// The same for a value not in lowest terms.
std::string FormatExact(const Quotient& value, FloatFormat format, int precision, int digits,
                        Separators separators);

// The Fraction form: reduced "-2/3", " 5" (sign column as FormatValue: '-' or
// blank first); where numerator or denominator has more digits than
// `precision` (used clamped to 2..18), the Automatic (General) form of
// FormatExact instead.
std::string FormatFraction(const Rational& value, int precision, Separators separators);

} // namespace kovrin
