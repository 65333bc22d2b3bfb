#pragma once
// The text form of numbers: display (FormatValue) and entry (ParseEntry).

#include "core/extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kovrin {

enum class FloatFormat : uint8_t { General = 0, Exponent = 1, Fixed = 2, Number = 3, Currency = 4 };

struct Separators {
    char Decimal = '.';
    char Thousands = ',';
};

std::string FormatValue(Extended value, FloatFormat format, int precision, int digits, Separators separators);

std::optional<Extended> ParseEntry(std::string_view text, char decimalSeparator);

} // namespace kovrin
