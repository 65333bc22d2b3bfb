#include "core/number_text.h"

namespace kovrin {

std::string FormatValue(Extended, FloatFormat, int, int, Separators) { return {}; }

std::optional<Extended> ParseEntry(std::string_view, char) { return std::nullopt; }

} // namespace kovrin
