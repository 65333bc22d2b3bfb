#pragma once
// The integer form shared by the order N of the equation data file and the
// integer values of the settings file: an optional "+" or "-" and decimal
// digits within the 32-bit signed range, or, without a sign, "$" and
// hexadecimal digits up to FFFFFFFF taken as a two's-complement pattern.
// The text must be exactly that: no blanks, no trailing characters.
// Returns nothing for any other text; never throws.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kovrin {

std::optional<int32_t> ParseInteger(std::string_view text);

} // namespace kovrin
