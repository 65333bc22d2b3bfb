#include "files/file_value.h"

#include "core/entry_rule.h"
#include "core/number_text.h"
#include "files/equation_file.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kovrin {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits that every rounding keeps apart (core/typed_value.h).
constexpr long kShortestDigits = 18;

// The writer puts an exact decimal's whole exponent in the file, and a value
// token of 65536 characters can make one of over 100,000; beyond this bound
// no written value lies, and a token is read as its rounding alone.
constexpr long kExactExponentBound = 1'000'000;

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The end of the number form at the token's start, or npos when it has none;
// anyMantissaDigit tells whether a digit stood before the exponent.
std::size_t FormEnd(std::string_view token, bool& anyMantissaDigit) {
    std::size_t at = 0;
    if (!token.empty() && (token[0] == '+' || token[0] == '-'))
        ++at;
    if (at == token.size())
        return std::string_view::npos;
    const std::size_t integerEnd = SkipDigits(token, at);
    anyMantissaDigit = integerEnd > at;
    at = integerEnd;
    if (at < token.size() && token[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(token, at + 1);
        anyMantissaDigit = anyMantissaDigit || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (at < token.size() && (token[at] == 'E' || token[at] == 'e')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        const std::size_t exponentEnd = SkipDigits(token, at);
        if (exponentEnd == at)
            return std::string_view::npos;
        at = exponentEnd;
    }
    return at;
}

// The exact decimal of a token already in the number form. The grid's entry
// rule stops at an exponent of 500 to keep typing cheap; a file keeps the
// exponent the writer wrote, so the exponent is read here in full.
std::optional<ShortDecimal> ExactFileDecimal(std::string_view token) {
    const std::size_t exponentAt = token.find_first_of("Ee");
    auto decimal = ParseEntryDecimal(token.substr(0, exponentAt), '.', false);
    if (!decimal) {
        return std::nullopt;
    }
    if (exponentAt == std::string_view::npos) {
        return decimal->Exact;
    }
    std::string_view exponentText = token.substr(exponentAt + 1);
    const bool negative = exponentText.front() == '-';
    if (exponentText.front() == '+' || negative) {
        exponentText.remove_prefix(1);
    }
    long exponent = 0;
    for (const char digit : exponentText) {
        exponent = exponent * 10 + (digit - '0');
        if (exponent > kExactExponentBound) {
            return std::nullopt;
        }
    }
    decimal->Exact.Exponent += static_cast<int>(negative ? -exponent : exponent);
    return decimal->Exact;
}

} // namespace

bool InFileValueForm(std::string_view token) {
    bool anyMantissaDigit = false;
    return FormEnd(token, anyMantissaDigit) == token.size();
}

std::optional<Extended> ParseFileValue(std::string_view token) {
    bool anyMantissaDigit = false;
    if (FormEnd(token, anyMantissaDigit) != token.size())
        return std::nullopt;
    const bool negative = token[0] == '-';
    if (!anyMantissaDigit)
        return negative ? -Extended{0} : Extended{0};

    // The grammar checked above is a subset of the C form, so the whole text
    // is consumed and no "inf", "nan" or hexadecimal form gets in.
    const std::string text(token);
    std::size_t consumed = 0;
    const Extended value = ReadDecimal(text, consumed);
    if (consumed != text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<TypedValue> ParseFileTypedValue(std::string_view token) {
    if (token.find('/') != std::string_view::npos) {
        return ReadEntry(token, '.').Value;
    }
    const auto rounded = ParseFileValue(token);
    if (!rounded) {
        return std::nullopt;
    }
    // At most 18 digits and a normal rounding: the rounding tells the value
    // (core/typed_value.h), so the token needs no second reading.
    const std::size_t mantissaEnd = token.find_first_of("Ee");
    const auto digits = std::count_if(token.begin(),
                                      mantissaEnd == std::string_view::npos
                                          ? token.end()
                                          : token.begin() + static_cast<std::ptrdiff_t>(mantissaEnd),
                                      IsDigit);
    const bool zero = token.substr(0, mantissaEnd).find_first_of("123456789") == std::string_view::npos;
    if (zero || (digits <= kShortestDigits && std::isnormal(*rounded))) {
        return TypedValue(*rounded);
    }
    // What the writer writes for a value that keeps no exact value (15
    // digits of a denormal, say) is read as that value again, so that such
    // a file is written again byte for byte.
    const std::string plain = FileValueText(*rounded);
    const auto decimal = ExactFileDecimal(token);
    if (!decimal || std::string_view(plain).substr(plain.front() == ' ' ? 1 : 0) == token) {
        return TypedValue(*rounded);
    }
    return TypedValue::FromDecimal(*rounded, *decimal);
}

} // namespace kovrin
