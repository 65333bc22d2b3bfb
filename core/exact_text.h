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
// FormatExact instead, after ApproximateMark and a blank in place of the
// sign column ("≈ -3", "≈ 0.333") unless those digits are the value itself
// ("1E+30"): a rounded value never looks exact.
inline constexpr const char* ApproximateMark = "\u2248 ";
std::string FormatFraction(const Rational& value, int precision, Separators separators);

// The text of an exact value that the entry rule (core/entry_rule.h) reads
// back to the same value, with decimalSeparator as the decimal mark: every
// digit of a terminating decimal ("0.1000000000000000000001", "-1.5E-600"),
// else the reduced fraction ("-1/3"); no blank for the sign of a positive.
std::string EntryTextOf(const Rational& value, char decimalSeparator);

} // namespace kovrin
