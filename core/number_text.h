#pragma once
// The text form of numbers: display (FormatValue) and entry (ParseEntry).
//
// Both sides are independent of the C locale (the program runs under a Qt
// application that sets it from the user's environment) and of any floating-point
// traps a caller may have enabled: the conversions run with all exceptions masked and
// rounding to nearest, and the caller's environment is put back afterwards.
// Neither function throws except std::bad_alloc.

#include "core/extended.h"
#include "core/shortest_decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovrin {

// The display forms, numbered as the platform's float-format enumeration
// (general, exponent, fixed, number, currency). That is not the numbering of
// the display mode (the settings' NumDispl, the radio items): Automatic 0 is
// General, Exponent 1 is Exponent, but Fixed Point 2 is Number (3), and
// Fraction 3 shows what is not a fraction as General. The program shows only
// General, Exponent and Number; Fixed and Currency are formatted as below but
// never chosen.
enum class FloatFormat : uint8_t { General = 0, Exponent = 1, Fixed = 2, Number = 3, Currency = 4 };

struct Separators {
    char Decimal = '.';
    char Thousands = ',';
};

// The text of `value` for the screen: "-" when value compares below zero, else a
// blank (negative zero gets the blank), then the magnitude in `format`.
//   precision: significant digits, used clamped to 2..18.
//   digits:    General - unused; Exponent - least number of exponent digits when
//              1..3, else none; Number - decimals (0..18 shown, any value steers
//              the rounding).
// Denormal magnitudes count as zero. The magnitude is first expanded exactly to 18
// significant digits (ties to even), then cut to the digits shown with ties away
// from zero. Fixed is Number without thousands separators, Currency is Number;
// an unknown format value is General. A NUL thousands separator means no grouping.
// Infinities give "INF" and NaNs "NAN" after the sign character (the state never
// holds them). At most 43 characters for finite values.
std::string FormatValue(Extended value, FloatFormat format, int precision, int digits, Separators separators);

// The entry rule: spaces, optional sign, a mantissa of digits with at most one
// `decimalSeparator` (at least one digit or the separator), an optional exponent
// ("E"/"e", optional sign, digits taken while the exponent read so far is below
// 500; none means 0), spaces, end of text. The result is the decimal value rounded
// to nearest Extended, with the sign applied ("-0" and "-." give negative zero).
// nullopt when the text does not follow the rule, or when the integer of all
// mantissa digits or the value rounds beyond the Extended range; tiny values
// become denormals or zero. Linear in the length of the text, never reads past
// it, never returns a non-finite value.
std::optional<Extended> ParseEntry(std::string_view text, char decimalSeparator);

// The same reading with the decimal's exact value beside its rounding: the
// significant digits (no leading or trailing zero, none for a zero) and the
// exponent of 0.digits, the sign as typed. Without `round` the rounding is
// left out (Rounded holds a zero of the sign typed) and no value is beyond
// the range: the digits are kept however many there are.
struct EntryDecimal {
    Extended Rounded = 0;
    ShortDecimal Exact;
};
std::optional<EntryDecimal> ParseEntryDecimal(std::string_view text, char decimalSeparator,
                                              bool round = true);

// A decimal text in the C form (optional sign, digits, "." and an "e"/"E"
// exponent; the caller checks that grammar) rounded to the nearest Extended:
// infinite beyond the range, a denormal or zero below it. Independent of the C
// locale and of any floating-point traps the caller enabled. `consumed`
// receives the number of characters read.
Extended ReadDecimal(const std::string& text, std::size_t& consumed);

} // namespace kovrin
