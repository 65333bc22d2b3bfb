#pragma once
// The entry rule for what a cell takes: a number by the decimal entry rule
// (ParseEntryDecimal, core/number_text.h) or a fraction: such a number, "/",
// such a number ("1/3", "-2/7", "1.5/4", "1E3/7", "1,5/4" with the comma as
// the decimal mark; blanks may stand around either number). The value is the
// exact value typed, with its rounding to Extended.
//
// A fraction's sign is the product of its parts' signs; a zero numerator
// keeps that sign in its rounding ("-0/3" is -0). Refused: any other text, a
// zero denominator, and a quotient that rounds beyond the Extended range;
// the parts themselves may have any number of digits, so that every reduced
// fraction written out in full (EntryTextOf) reads back. Never throws except std::bad_alloc;
// touches FLINT only for a fraction or a decimal of more than 18 digits.

#include "core/typed_value.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kovrin {

enum class EntryFault : uint8_t { None, NotANumber, ZeroDenominator };

struct EntryReading {
    std::optional<TypedValue> Value;
    // None exactly when Value holds the value.
    EntryFault Fault = EntryFault::NotANumber;
};

EntryReading ReadEntry(std::string_view text, char decimalSeparator);

} // namespace kovrin
