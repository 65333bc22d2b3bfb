#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fenv.h>
#include <limits>
#include <locale.h>

namespace kovrin {

namespace {

constexpr int kExpansionDigits = 18;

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

// The significant digits of a magnitude and its decimal exponent E, so that the
// value is 0.D x 10^E. An empty D is zero, and then E is 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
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

// Cuts the expansion to `keep` digits, rounding half away from zero on the first
// dropped digit, and drops trailing zeros. A negative `keep` leaves zero.
void RoundToDigits(DecimalDigits& d, long long keep) {
    if (d.digits.empty()) {
        return;
    }
    if (keep < 0) {
        d = DecimalDigits{};
        return;
    }
    if (keep < static_cast<long long>(d.digits.size())) {
        const auto k = static_cast<std::size_t>(keep);
        const bool roundUp = d.digits[k] >= '5';
        d.digits.resize(k);
        if (roundUp) {
            std::size_t i = k;
            while (i > 0 && d.digits[i - 1] == '9') {
                d.digits[--i] = '0';
            }
            if (i == 0) {
                d.digits.assign(1, '1');
                ++d.exponent;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.exponent = 0;
    }
}

// Digit `index` of D counted from the first, or '0' outside D.
char DigitAt(const DecimalDigits& d, long long index) {
    if (index < 0 || index >= static_cast<long long>(d.digits.size())) {
        return '0';
    }
    return d.digits[static_cast<std::size_t>(index)];
}

void AppendUnsigned(std::string& out, int value, int leastDigits) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < leastDigits) {
        out.append(static_cast<std::size_t>(leastDigits) - text.size(), '0');
    }
    out += text;
}

std::string GeneralText(const DecimalDigits& d, int precision, char decimal) {
    if (d.digits.empty()) {
        return "0";
    }
    const int e = d.exponent;
    const auto size = static_cast<int>(d.digits.size());
    std::string out;
    if (e >= -3 && e <= precision) {
        if (e > 0) {
            for (int i = 0; i < e; ++i) {
                out.push_back(DigitAt(d, i));
            }
            if (size > e) {
                out.push_back(decimal);
                out.append(d.digits, static_cast<std::size_t>(e));
            }
        } else {
            out.push_back('0');
            out.push_back(decimal);
            out.append(static_cast<std::size_t>(-e), '0');
            out += d.digits;
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (size > 1) {
        out.push_back(decimal);
        out.append(d.digits, 1);
    }
    out.push_back('E');
    if (e - 1 < 0) {
        out.push_back('-');
    }
    AppendUnsigned(out, std::abs(e - 1), 1);
    return out;
}

std::string ExponentText(const DecimalDigits& d, int precision, int digits, char decimal) {
    std::string out;
    out.push_back(DigitAt(d, 0));
    out.push_back(decimal);
    for (int i = 1; i < precision; ++i) {
        out.push_back(DigitAt(d, i));
    }
    const int exponent = d.digits.empty() ? 0 : d.exponent - 1;
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    AppendUnsigned(out, std::abs(exponent), digits >= 1 && digits <= 3 ? digits : 1);
    return out;
}

std::string NumberText(const DecimalDigits& d, int precision, int digits, char decimal, char thousands) {
    const int e = d.exponent;
    if (e > precision) {
        return GeneralText(d, precision, decimal);
    }
    std::string out;
    if (e <= 0) {
        out.push_back('0');
    } else {
        for (int i = 0; i < e; ++i) {
            if (i > 0 && (e - i) % 3 == 0 && thousands != '\0') {
                out.push_back(thousands);
            }
            out.push_back(DigitAt(d, i));
        }
    }
    const int decimals = digits < 0 || digits > kExpansionDigits ? kExpansionDigits : digits;
    if (decimals > 0) {
        out.push_back(decimal);
        for (int i = 0; i < decimals; ++i) {
            out.push_back(DigitAt(d, static_cast<long long>(e) + i));
        }
    }
    return out;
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
    std::string out(1, ' ');
    if (std::isnan(value)) {
        return out + "NAN";
    }
    if (value < 0) {
        out[0] = '-';
    }
    if (std::isinf(value)) {
        return out + "INF";
    }
    const int p = std::clamp(precision, 2, kExpansionDigits);
    DecimalDigits d = ExpandMagnitude(std::fabs(value));
    const bool numberForm =
        format == FloatFormat::Number || format == FloatFormat::Fixed || format == FloatFormat::Currency;
    long long keep = p;
    if (numberForm && !d.digits.empty()) {
        keep = std::min<long long>(static_cast<long long>(d.exponent) + digits, p);
    }
    RoundToDigits(d, keep);
    switch (format) {
    case FloatFormat::Exponent:
        return out + ExponentText(d, p, digits, separators.Decimal);
    case FloatFormat::Number:
    case FloatFormat::Currency:
        return out + NumberText(d, p, digits, separators.Decimal, separators.Thousands);
    case FloatFormat::Fixed:
        return out + NumberText(d, p, digits, separators.Decimal, '\0');
    case FloatFormat::General:
    default:
        return out + GeneralText(d, p, separators.Decimal);
    }
}

std::optional<Extended> ParseEntry(std::string_view text, char decimalSeparator) {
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
        if (significantCount <= kLargestIntegerDigits) {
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

    const Extended zero = negative ? -0.0L : 0.0L;
    if (significantCount == 0) {
        return zero;
    }
    if (significantCount > kLargestIntegerDigits) {
        return std::nullopt;
    }
    if (significantCount == kLargestIntegerDigits &&
        std::isinf(DecimalToExtended(significant, significantCount))) {
        return std::nullopt;
    }
    const Extended magnitude = DecimalToExtended(significant, significantCount + exponent - fractionDigits);
    if (std::isinf(magnitude)) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

Extended ReadDecimal(const std::string& text, std::size_t& consumed) {
    QuietFloatEnvironment quiet;
    char* end = nullptr;
    const Extended value = strtold_l(text.c_str(), &end, ClassicLocale());
    consumed = static_cast<std::size_t>(end - text.c_str());
    return value;
}

} // namespace kovrin
