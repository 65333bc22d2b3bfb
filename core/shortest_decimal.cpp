#include "core/shortest_decimal.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kovrin {

ShortDecimal ShortestDecimal(Extended value) {
    assert(std::isfinite(value));
    ShortDecimal d;
    d.Negative = std::signbit(value);
    if (value == 0) {
        return d;
    }
    // std::to_chars without a precision gives the shortest form that reads
    // back to the same value, rounded to nearest, whatever the C locale.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    assert(written.ec == std::errc());
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            d.Digits.push_back(c);
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') {
        d.Digits.pop_back();
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    const char* first = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(first, exponentText.data() + exponentText.size(), exponent);
    // d.ddd x 10^exponent is 0.dddd x 10^(exponent + 1).
    d.Exponent = exponent + 1;
    return d;
}

} // namespace kovrin
