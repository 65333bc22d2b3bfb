/*
 * Parses a whole string as a 32-bit signed integer, a leading "$" choosing hexadecimal. Both
 * parsers add up in 64 bits and compare with the limit after each digit, so the sum cannot
 * overflow however long the text is.
 */
#include "files/integer_text.h"

namespace kovrin {

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> ParseHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Leading zeros may make the text arbitrarily long; only the value is bounded.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // The upper half of the range wraps to negative numbers: "$FFFFFFFF" gives -1 and "$80000000"
    // gives -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::optional<int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // The magnitude may reach 2^31 for a negative value.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit)
            return std::nullopt;
    }
    // Negated while still in 64 bits, since 2147483648 does not fit int32_t: "-2147483648" is
    // read, "2147483648" is refused.
    return static_cast<int32_t>(negative ? -value : value);
}

} // namespace

std::optional<int32_t> ParseInteger(std::string_view text) {
    if (!text.empty() && text.front() == '$')
        return ParseHex(text.substr(1));
    return ParseDecimal(text);
}

} // namespace kovrin
