#pragma once
// The number form of a value token in the equation data file. Unlike the grid
// entry rule, the point is always the decimal mark, blanks are never part of a
// token and the digits may be missing altogether:
//   [+|-] digits* ["." digits*] [("E"|"e") [+|-] digit+]
// with at least one character after the sign. Without any mantissa digit the
// value is zero ("." and "E5" read 0), carrying the sign ("-." is -0).
//
// The result is the decimal number correctly rounded to Extended; one too
// small for Extended becomes a denormal or zero. Returns nothing for any other
// text and for a value beyond the Extended range, so the result is always
// finite. Never throws; does not depend on the C locale.

#include "core/extended.h"
#include "core/typed_value.h"

#include <optional>
#include <string_view>

namespace kovrin {

std::optional<Extended> ParseFileValue(std::string_view token);

// A value token as the cell it fills: a number in the form above, kept
// exactly where it has more digits than its rounding tells (a long decimal),
// or a fraction "p/q" of two numbers by the grid's entry rule with the point
// as the decimal mark ("1/3", "-2/7"; a zero denominator is refused). Nothing
// for any other token and for a value beyond the Extended range.
std::optional<TypedValue> ParseFileTypedValue(std::string_view token);

// Whether a token has the number form above, whatever its value: a token
// that has it and that ParseFileValue refuses lies beyond the Extended range.
bool InFileValueForm(std::string_view token);

} // namespace kovrin
