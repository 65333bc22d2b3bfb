#pragma once
// The display rules that turn the first significant digits of a magnitude into
// the text of one display form. Both the 80-bit values (FormatValue) and the
// exact results (FormatExact) come here once they have their 18 digits, so the
// two can never lay out a number differently.
//
// Never throws except std::bad_alloc.

#include "core/defaults.h"
#include "core/number_text.h"

#include <string>

namespace kovrin {

// The number of significant digits a magnitude is expanded to before display.
constexpr int kExpansionDigits = MaxShownDigits;

// A magnitude as 0.D x 10^E: D holds at most kExpansionDigits digits, rounded
// to nearest with ties to even, with no leading zero. An empty D is zero, and
// then E is 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// How many significant digits of a magnitude 0.D x 10^exponent the form
// shows: precision (used clamped to MinShownDigits..MaxShownDigits), and in the
// forms with a fixed number of decimals at most exponent + digits (zero or
// less: none at all, the magnitude rounding to 0 or to one unit of the last
// decimal).
long long ShownDigits(FloatFormat format, int precision, int digits, int exponent);

// "-" when `negative`, else a blank, then the magnitude `d` in `format` with
// precision and digits as FormatValue describes them (the cut to the digits
// shown rounds half away from zero).
std::string LayOutDigits(bool negative, DecimalDigits d, FloatFormat format, int precision, int digits,
                         Separators separators);

} // namespace kovrin
