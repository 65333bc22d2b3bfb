// libFuzzer target for the entry rule. The first byte picks the decimal separator
// ('.' when even, ',' when odd); the rest is the text typed into a cell.
//
// Properties checked beyond "no crash":
//   - an accepted text gives a finite value;
//   - blanks around a text change nothing, not even the sign of a zero;
//   - the 18-digit exponent text of an accepted value reads back to a value with
//     the same text (a negative denormal's "-" aside); only the few values whose 18 digits round beyond the
//     range (within about 33 units of the largest value) are rejected instead;
//   - every display text of an accepted value stays within 43 characters;
//   - the cell's rule (decimals and fractions) agrees with the entry rule on
//     a text without "/", its value's rounding is that of its exact value,
//     and the editor's text of the exact value reads back to it.

#include "core/entry_rule.h"
#include "core/exact_text.h"
#include "core/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Check(bool property) {
    if (!property) {
        __builtin_trap();
    }
}

bool SameBits(const std::optional<kovrin::Extended>& a, const std::optional<kovrin::Extended>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || std::memcmp(&*a, &*b, 10) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kovrin::FloatFormat;
    using kovrin::FormatValue;
    using kovrin::ParseEntry;
    if (size == 0) {
        return 0;
    }
    const kovrin::Separators separators =
        (data[0] & 1) == 0 ? kovrin::Separators{'.', ','} : kovrin::Separators{',', '.'};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const kovrin::EntryReading reading = kovrin::ReadEntry(text, separators.Decimal);
    if (reading.Value) {
        const kovrin::Rational exact = reading.Value->Exact();
        Check(kovrin::RoundToExtended(exact) == std::optional<kovrin::Extended>(reading.Value->Rounded()));
        const kovrin::EntryReading again =
            kovrin::ReadEntry(kovrin::EntryTextOf(exact, separators.Decimal), separators.Decimal);
        Check(again.Value && again.Value->Exact() == exact);
    }
    const std::optional<kovrin::Extended> value = ParseEntry(text, separators.Decimal);
    if (text.find('/') == std::string_view::npos) {
        Check(SameBits(value, reading.Value ? std::optional(reading.Value->Rounded()) : std::nullopt));
    }
    Check(SameBits(value, ParseEntry(" " + std::string(text) + "  ", separators.Decimal)));
    if (!value) {
        return 0;
    }
    Check(std::isfinite(*value));

    const std::string exponentText = FormatValue(*value, FloatFormat::Exponent, 18, 4, separators);
    const std::optional<kovrin::Extended> back = ParseEntry(exponentText, separators.Decimal);
    if (back) {
        Check(std::isfinite(*back));
        // A negative denormal shows "-0.0..." but reads back as negative zero,
        // which does not compare below zero and so shows a blank sign.
        const std::string again = FormatValue(*back, FloatFormat::Exponent, 18, 4, separators);
        Check(again == exponentText ||
              (exponentText[0] == '-' && *back == 0 && again == " " + exponentText.substr(1)));
    } else {
        const std::string beyondRange = std::string("1") + separators.Decimal + "18973149535723177E+4932";
        Check(exponentText.substr(1) == beyondRange);
    }

    for (const FloatFormat format : {FloatFormat::General, FloatFormat::Exponent, FloatFormat::Number}) {
        for (const int precision : {6, 18}) {
            const int digits = format == FloatFormat::Number ? 18 : 2;
            Check(FormatValue(*value, format, precision, digits, separators).size() <= 43);
        }
    }
    return 0;
}
