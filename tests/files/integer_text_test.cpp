/*
 * Feeds ParseInteger a table of texts and compares the result with the number, or the refusal,
 * written beside each text. One parameterized body serves the whole table, so a new case is just a
 * new row. Decimal rows pin the signed 32-bit range, and hexadecimal rows pin the reading of "$"
 * digits as a bit pattern.
 */
#include "files/integer_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace kovrin {
namespace {

struct IntegerCase {
    // Becomes part of the test's name, so it must be unique in the table and hold letters, digits
    // or underscores.
    const char* name;
    const char* text;
    std::optional<int32_t> expected;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << c.name;
}

class IntegerTextTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTextTest, ReadsOnlyTheIntegerForm) {
    // Both sides are optionals, so a refused text cannot pass for zero: "-0" must give 0, while
    // "+" must give std::nullopt.
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected);
}

constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTextTest,
    testing::Values(
        IntegerCase{"Plain", "3", 3}, IntegerCase{"Plus", "+3", 3}, IntegerCase{"Minus", "-3", -3},
        IntegerCase{"LeadingZeros", "007", 7}, IntegerCase{"MinusZero", "-0", 0},
        // The two ends of the 32-bit range and one beyond each.
        IntegerCase{"Largest", "2147483647", Max}, IntegerCase{"Smallest", "-2147483648", Min},
        IntegerCase{"AboveLargest", "2147483648", std::nullopt},
        IntegerCase{"BelowSmallest", "-2147483649", std::nullopt},
        IntegerCase{"FarTooLarge", "99999999999999999999", std::nullopt}, IntegerCase{"Hex", "$A", 10},
        IntegerCase{"HexLowerCase", "$ff", 255},
        // Hexadecimal is a 32-bit pattern: the top bit makes it negative.
        IntegerCase{"HexLargestPositive", "$7FFFFFFF", Max}, IntegerCase{"HexTopBit", "$80000000", Min},
        IntegerCase{"HexAllOnes", "$FFFFFFFF", -1},
        IntegerCase{"HexLongLeadingZeros", "$0000000000000001", 1},
        IntegerCase{"HexBeyondPattern", "$100000000", std::nullopt},
        IntegerCase{"HexWithoutDigits", "$", std::nullopt}, IntegerCase{"HexBadDigit", "$G", std::nullopt},
        IntegerCase{"SignBeforeHex", "-$1", std::nullopt},
        IntegerCase{"SignAfterDollar", "$-1", std::nullopt}, IntegerCase{"Empty", "", std::nullopt},
        IntegerCase{"LoneSign", "+", std::nullopt}, IntegerCase{"Fraction", "3.0", std::nullopt},
        IntegerCase{"Exponent", "1e3", std::nullopt}, IntegerCase{"LeadingBlank", " 3", std::nullopt},
        IntegerCase{"TrailingBlank", "3 ", std::nullopt}, IntegerCase{"DoubleSign", "--3", std::nullopt},
        // "0x" is a settings-file spelling, not part of this form.
        IntegerCase{"CStyleHex", "0x10", std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace kovrin
