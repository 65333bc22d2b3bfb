#include "core/number_text.h"

#include "core/digit_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fenv.h>
#include <limits>
#include <locale.h>

namespace kovrin {

namespace {

// A caller may run with overflow, division by zero or invalid operation
// unmasked; the library conversions may raise those flags internally (strtold signals overflow
// through an arithmetic operation), so they run with everything masked and the
// caller's flags and modes are restored untouched.
class QuietFloatEnvironment {
public:
    QuietFloatEnvironment() {
        feholdexcept(&saved_);
        fesetround(FE_TONEAREST);
    }
    ~QuietFloatEnvironment() { fesetenv(&saved_); }
    QuietFloatEnvironment(const QuietFloatEnvironment&) = delete;
    QuietFloatEnvironment& operator=(const QuietFloatEnvironment&) = delete;

private:
    fenv_t saved_{};
};

// The exact value rounded to 18 significant digits, ties to even. libstdc++'s
// to_chars for long double is exact and writes "." whatever the C locale says.
DecimalDigits ExpandMagnitude(Extended magnitude) {
    DecimalDigits result;
    if (!(magnitude >= std::numeric_limits<Extended>::min())) {
        return result;
    }
    char buffer[64];
    std::to_chars_result written{};
    {
        QuietFloatEnvironment quiet;
        written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                kExpansionDigits - 1);
    }
    const char* end = written.ptr;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            result.digits.push_back(*p);
        }
    }
    int scientificExponent = 0;
    if (p != end) {
        ++p;
        if (p != end && *p == '+') {
            ++p;
        }
        std::from_chars(p, end, scientificExponent);
    }
    result.exponent = scientificExponent + 1;
    return result;
}

// Extended's largest value has 4933 digits before the point, so a mantissa
// integer with more digits is beyond the range, and no accepted text needs more
// digits than that for its rounding.
constexpr long long kLargestIntegerDigits = 4933;

// The exponent rule caps its digits once the exponent read reaches 500.
constexpr int kExponentCap = 500;

locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// 0.<digits> x 10^pointExponent rounded to nearest; infinite when beyond range.
// `digits` is non-empty and starts with a non-zero digit.
Extended DecimalToExtended(const std::string& digits, long long pointExponent) {
    if (pointExponent > kLargestIntegerDigits) {
        return std::numeric_limits<Extended>::infinity();
    }
    // Below 10^-4960 the value is under half the smallest denormal (about 3.6E-4951).
    if (pointExponent < -4960) {
        return 0.0L;
    }
    std::string text = "0.";
    text += digits;
    text.push_back('e');
    text += std::to_string(pointExponent);
    std::size_t consumed = 0;
    return ReadDecimal(text, consumed);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatValue(Extended value, FloatFormat format, int precision, int digits,
                        Separators separators) {
    if (std::isnan(value)) {
        return " NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : " INF";
    }
    return LayOutDigits(value < 0, ExpandMagnitude(std::fabs(value)), format, precision, digits, separators);
}

std::optional<Extended> ParseEntry(std::string_view text, char decimalSeparator) {
    const auto decimal = ParseEntryDecimal(text, decimalSeparator);
    if (!decimal) {
        return std::nullopt;
    }
    return decimal->Rounded;
}

std::optional<EntryDecimal> ParseEntryDecimal(std::string_view text, char decimalSeparator, bool round) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The mantissa integer M of all digits, kept as its significant digits:
    // value = M x 10^(exponent - fractionDigits).
    std::string significant;
    long long significantCount = 0;
    long long fractionDigits = 0;
    bool mantissaSeen = false;
    auto takeDigit = [&](char c) {
        mantissaSeen = true;
        if (significantCount == 0 && c == '0') {
            return;
        }
        ++significantCount;
        if (significantCount <= kLargestIntegerDigits || !round) {
            significant.push_back(c);
        }
    };
    while (i < n && IsDigit(text[i])) {
        takeDigit(text[i++]);
    }
    if (i < n && text[i] == decimalSeparator) {
        mantissaSeen = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            takeDigit(text[i++]);
            ++fractionDigits;
        }
    }
    if (!mantissaSeen) {
        return std::nullopt;
    }

    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < kExponentCap) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }

    EntryDecimal result;
    result.Exact.Negative = negative;
    result.Rounded = negative ? -0.0L : 0.0L;
    if (significantCount == 0) {
        return result;
    }
    const long long pointExponent = significantCount + exponent - fractionDigits;
    if (round) {
        if (significantCount > kLargestIntegerDigits) {
            return std::nullopt;
        }
        if (significantCount == kLargestIntegerDigits &&
            std::isinf(DecimalToExtended(significant, significantCount))) {
            return std::nullopt;
        }
        const Extended magnitude = DecimalToExtended(significant, pointExponent);
        if (std::isinf(magnitude)) {
            return std::nullopt;
        }
        result.Rounded = negative ? -magnitude : magnitude;
    }
    significant.erase(significant.find_last_not_of('0') + 1);
    result.Exact.Digits = std::move(significant);
    result.Exact.Exponent = static_cast<int>(pointExponent);
    return result;
}

Extended ReadDecimal(const std::string& text, std::size_t& consumed) {
    QuietFloatEnvironment quiet;
    char* end = nullptr;
    const Extended value = strtold_l(text.c_str(), &end, ClassicLocale());
    consumed = static_cast<std::size_t>(end - text.c_str());
    return value;
}

} // namespace kovrin
