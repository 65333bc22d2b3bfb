#pragma once
// The one floating-point type of the program: the 80-bit x87 extended format
// (sign, 15-bit exponent, 64-bit significand with an explicit integer bit).
// Every coefficient, every step of the elimination and every parsed entry uses it.

#include <limits>

namespace kovrin {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64, "Extended must be the 80-bit x87 format");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384, "Extended must have a 15-bit exponent");

} // namespace kovrin
