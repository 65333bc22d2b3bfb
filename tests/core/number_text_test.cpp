/*
 * Pins down how an Extended becomes display text and how typed text becomes an Extended again.
 * Tables of cases drive FormatValue and ParseEntry through one parameterized test each. Separate
 * tests then build inputs at the edge of the range, send random bit patterns through both
 * functions, and run them with trapping exceptions and under a comma locale. The separators are
 * arguments throughout, so the expected texts depend on no global setting. Tests that change the
 * floating-point environment or the locale put it back before they check their results.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fenv.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kovrin {
namespace {

// 2^16384 - 2^16320, about 1.19E4932. Its last place is worth 2^16320, so the midpoint towards
// overflow lies 2^16319 above it; ParseEntry must give this value for anything between the two and
// refuse the midpoint itself.
constexpr Extended kMax = std::numeric_limits<Extended>::max();
// 2^-16382, about 3.36E-4932. Below it the two functions differ: FormatValue shows a denormal as
// zero, while ParseEntry still returns denormals, such as 1E-4940.
constexpr Extended kMinNormal = std::numeric_limits<Extended>::min();
// 2^-16445, about 3.65E-4951. A typed value under half of this becomes zero and is not refused.
constexpr Extended kMinDenormal = std::numeric_limits<Extended>::denorm_min();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

constexpr auto G = FloatFormat::General;
constexpr auto X = FloatFormat::Exponent;
constexpr auto N = FloatFormat::Number;

// The decimal separator comes first, then the one for thousands. ParseEntry is given only the
// decimal one.
constexpr Separators kDot{'.', ','};
constexpr Separators kComma{',', '.'};

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores and wants no duplicates within one instantiation. That is why 1234.5 is written
// V1234_5 and a minus sign is spelled out.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

struct FormatCase {
    const char* name;
    Extended value;
    FloatFormat format;
    // Used within 2 to 18; a value outside is moved to the nearer end, so 1 and 0 act as 2 and
    // 1000 acts as 18.
    int precision;
    // Its meaning depends on the format. The fixed form takes it as the number of decimals, the
    // exponent form as the least number of exponent digits (3 gives E+000, while 0, 4 or a
    // negative number gives one digit), and the general form ignores it.
    int digits;
    Separators separators;
    // The first character is the place of the sign: a minus for values below zero, otherwise a
    // blank. A negative zero has the blank, but a negative value that rounds to zero keeps its
    // minus.
    const char* expected;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct. It has to stay in the namespace of FormatCase to be
// found.
std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    return os << c.name;
}

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueTest, GivesText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatValue(c.value, c.format, c.precision, c.digits, c.separators), c.expected);
}

// The display defaults: P = 6, G = 2 for Automatic and Exponent, G = 4 for Fixed Point.
INSTANTIATE_TEST_SUITE_P(
    DefaultTable, FormatValueTest,
    ::testing::Values(FormatCase{"Third_Automatic", 1.0L / 3, G, 6, 2, kDot, " 0.333333"},
                      FormatCase{"Third_Exponent", 1.0L / 3, X, 6, 2, kDot, " 3.33333E-01"},
                      FormatCase{"Third_FixedPoint", 1.0L / 3, N, 6, 4, kDot, " 0.3333"},
                      FormatCase{"TwoThirds_Automatic", 2.0L / 3, G, 6, 2, kDot, " 0.666667"},
                      FormatCase{"TwoThirds_Exponent", 2.0L / 3, X, 6, 2, kDot, " 6.66667E-01"},
                      FormatCase{"TwoThirds_FixedPoint", 2.0L / 3, N, 6, 4, kDot, " 0.6667"},
                      FormatCase{"V1234_5_Automatic", 1234.5L, G, 6, 2, kDot, " 1234.5"},
                      FormatCase{"V1234_5_Exponent", 1234.5L, X, 6, 2, kDot, " 1.23450E+03"},
                      FormatCase{"V1234_5_FixedPoint", 1234.5L, N, 6, 4, kDot, " 1,234.5000"},
                      FormatCase{"V123456_7_Automatic", 123456.7L, G, 6, 2, kDot, " 123457"},
                      FormatCase{"V123456_7_Exponent", 123456.7L, X, 6, 2, kDot, " 1.23457E+05"},
                      FormatCase{"V123456_7_FixedPoint", 123456.7L, N, 6, 4, kDot, " 123,457.0000"},
                      FormatCase{"V1234567_Automatic", 1234567.0L, G, 6, 2, kDot, " 1.23457E6"},
                      FormatCase{"V1234567_Exponent", 1234567.0L, X, 6, 2, kDot, " 1.23457E+06"},
                      // More digits before the point than P: the general form instead.
                      FormatCase{"V1234567_FixedPoint", 1234567.0L, N, 6, 4, kDot, " 1.23457E6"},
                      // The carry makes E = 7 > P, so all three forms show one digit.
                      FormatCase{"V999999_99_Automatic", 999999.99L, G, 6, 2, kDot, " 1E6"},
                      FormatCase{"V999999_99_Exponent", 999999.99L, X, 6, 2, kDot, " 1.00000E+06"},
                      FormatCase{"V999999_99_FixedPoint", 999999.99L, N, 6, 4, kDot, " 1E6"},
                      FormatCase{"V1E20_Automatic", 1E20L, G, 6, 2, kDot, " 1E20"},
                      FormatCase{"V1E20_Exponent", 1E20L, X, 6, 2, kDot, " 1.00000E+20"},
                      FormatCase{"V1E20_FixedPoint", 1E20L, N, 6, 4, kDot, " 1E20"},
                      FormatCase{"V1E100_Automatic", 1E100L, G, 6, 2, kDot, " 1E100"},
                      // The exponent widens beyond G when it needs to.
                      FormatCase{"V1E100_Exponent", 1E100L, X, 6, 2, kDot, " 1.00000E+100"},
                      FormatCase{"V1E100_FixedPoint", 1E100L, N, 6, 4, kDot, " 1E100"},
                      // E = -3: the smallest plain decimal of the general form.
                      FormatCase{"V0_0001_Automatic", 0.0001L, G, 6, 2, kDot, " 0.0001"},
                      FormatCase{"V0_0001_Exponent", 0.0001L, X, 6, 2, kDot, " 1.00000E-04"},
                      FormatCase{"V0_0001_FixedPoint", 0.0001L, N, 6, 4, kDot, " 0.0001"},
                      FormatCase{"V0_00005_Automatic", 0.00005L, G, 6, 2, kDot, " 5E-5"},
                      FormatCase{"V0_00005_Exponent", 0.00005L, X, 6, 2, kDot, " 5.00000E-05"},
                      // K = 0 and a first digit of 5: the single digit 1 one place up.
                      FormatCase{"V0_00005_FixedPoint", 0.00005L, N, 6, 4, kDot, " 0.0001"},
                      FormatCase{"V1E_7_Automatic", 1E-7L, G, 6, 2, kDot, " 1E-7"},
                      FormatCase{"V1E_7_Exponent", 1E-7L, X, 6, 2, kDot, " 1.00000E-07"},
                      // E + G negative: counts as zero.
                      FormatCase{"V1E_7_FixedPoint", 1E-7L, N, 6, 4, kDot, " 0.0000"},
                      FormatCase{"Minus0_00001_Automatic", -0.00001L, G, 6, 2, kDot, "-1E-5"},
                      FormatCase{"Minus0_00001_Exponent", -0.00001L, X, 6, 2, kDot, "-1.00000E-05"},
                      // The sign is decided before the rounding to zero.
                      FormatCase{"Minus0_00001_FixedPoint", -0.00001L, N, 6, 4, kDot, "-0.0000"},
                      FormatCase{"Minus2_Automatic", -2.0L, G, 6, 2, kDot, "-2"},
                      FormatCase{"Minus2_Exponent", -2.0L, X, 6, 2, kDot, "-2.00000E+00"},
                      FormatCase{"Minus2_FixedPoint", -2.0L, N, 6, 4, kDot, "-2.0000"},
                      FormatCase{"Zero_Automatic", 0.0L, G, 6, 2, kDot, " 0"},
                      // Zero has exponent 0 and so gets a plus sign.
                      FormatCase{"Zero_Exponent", 0.0L, X, 6, 2, kDot, " 0.00000E+00"},
                      FormatCase{"Zero_FixedPoint", 0.0L, N, 6, 4, kDot, " 0.0000"},
                      // Negative zero does not compare below zero.
                      FormatCase{"NegZero_Automatic", -0.0L, G, 6, 2, kDot, " 0"},
                      FormatCase{"NegZero_Exponent", -0.0L, X, 6, 2, kDot, " 0.00000E+00"},
                      FormatCase{"NegZero_FixedPoint", -0.0L, N, 6, 4, kDot, " 0.0000"}),
    CaseName<FormatCase>);

// Worked edges between plain and exponent form. The general form stays plain while E is at most P:
// with P = 18, 1E17 has E = 18 and is written out, while 1E18 has E = 19 and becomes 1E18. With P
// = 2, 1234.5 has E = 4 and gives 1.2E3. In the fixed form with G = 0, 2.5 has K = 1, so the 5
// after the cut lifts it to 3; 0.4 has K = 0 and a first digit below 5, so it gives 0. The longest
// text is 43 characters: sign, 18 digits, 5 separators, point and 18 decimals.
INSTANTIATE_TEST_SUITE_P(
    MoreCases, FormatValueTest,
    ::testing::Values(
        FormatCase{"P1_SameAsP2", 1234.5L, G, 1, 2, kDot, " 1.2E3"},
        FormatCase{"P2", 1234.5L, G, 2, 2, kDot, " 1.2E3"},
        FormatCase{"P18_FixedPointGrouping", 1234567.0L, N, 18, 4, kDot, " 1,234,567.0000"},
        // Ties at the cut round away from zero.
        FormatCase{"NoDecimals_2_5", 2.5L, N, 6, 0, kDot, " 3"},
        FormatCase{"NoDecimals_3_5", 3.5L, N, 6, 0, kDot, " 4"},
        FormatCase{"NoDecimals_0_4", 0.4L, N, 6, 0, kDot, " 0"},
        FormatCase{"NoDecimals_Minus0_4", -0.4L, N, 6, 0, kDot, "-0"},
        FormatCase{"Comma_Automatic", 1234.5L, G, 6, 2, kComma, " 1234,5"},
        FormatCase{"Comma_Exponent", 1234.5L, X, 6, 2, kComma, " 1,23450E+03"},
        FormatCase{"Comma_FixedPoint", 1234.5L, N, 6, 4, kComma, " 1.234,5000"},
        FormatCase{"Comma_Small", 0.00005L, G, 6, 2, kComma, " 5E-5"},
        FormatCase{"P18_Third", 1.0L / 3, G, 18, 2, kDot, " 0.333333333333333333"},
        FormatCase{"P18_FixedPoint123456_7", 123456.7L, N, 18, 4, kDot, " 123,456.7000"},
        // The digits box plays no part in the general form.
        FormatCase{"Automatic_G0", 1234.5L, G, 6, 0, kDot, " 1234.5"},
        FormatCase{"Automatic_G3", 1234.5L, G, 6, 3, kDot, " 1234.5"},
        FormatCase{"Automatic_G99", 1234.5L, G, 6, 99, kDot, " 1234.5"},
        FormatCase{"Automatic_GMinus5", 1234.5L, G, 6, -5, kDot, " 1234.5"},
        // The longest text: 18 digits, 5 thousands separators, 18 decimals.
        FormatCase{"Longest", 123456789012345678.0L, N, 18, 18, kDot,
                   " 123,456,789,012,345,678.000000000000000000"},
        FormatCase{"Group_3Digits", 123.0L, N, 6, 4, kDot, " 123.0000"},
        FormatCase{"Group_4Digits", 1234.0L, N, 6, 0, kDot, " 1,234"},
        FormatCase{"Group_6Digits", 100000.0L, N, 6, 1, kDot, " 100,000.0"},
        FormatCase{"Group_Padded", 1E17L, N, 18, 0, kDot, " 100,000,000,000,000,000"},
        // Only P significant digits; the further decimals are zeros.
        FormatCase{"Decimals_BeyondP", 1.0L / 3, N, 6, 10, kDot, " 0.3333330000"},
        FormatCase{"Decimals_SmallValue", 0.0123456L, N, 2, 6, kDot, " 0.012000"},
        FormatCase{"General_LowerEdge", 0.000123L, G, 6, 2, kDot, " 0.000123"},
        FormatCase{"General_BelowLowerEdge", 0.0000999L, G, 6, 2, kDot, " 9.99E-5"},
        FormatCase{"General_UpperEdge", 999999.0L, G, 6, 2, kDot, " 999999"},
        FormatCase{"General_PaddedZeros", 100000.0L, G, 6, 2, kDot, " 100000"},
        FormatCase{"General_P18UpperEdge", 1E17L, G, 18, 2, kDot, " 100000000000000000"},
        FormatCase{"General_P18Beyond", 1E18L, G, 18, 2, kDot, " 1E18"},
        FormatCase{"General_NegativeExponent", -1.5E-300L, G, 6, 2, kDot, "-1.5E-300"},
        FormatCase{"Exponent_G3", 1.5L, X, 3, 3, kDot, " 1.50E+000"},
        FormatCase{"Exponent_G1", 1234.5L, X, 6, 1, kDot, " 1.23450E+3"},
        FormatCase{"Exponent_P18", 2.0L / 3, X, 18, 2, kDot, " 6.66666666666666667E-01"},
        // Fixed and Currency are never shown; they have defined texts all the same.
        FormatCase{"Fixed_NoGrouping", 1234.5L, FloatFormat::Fixed, 6, 4, kDot, " 1234.5000"},
        FormatCase{"Currency_LikeNumber", 1234.5L, FloatFormat::Currency, 6, 4, kDot, " 1,234.5000"},
        FormatCase{"UnknownFormat_LikeGeneral", 1234.5L, static_cast<FloatFormat>(7), 6, 4, kDot, " 1234.5"},
        FormatCase{"NulThousands_NoGrouping", 1234.5L, N, 6, 4, Separators{'.', '\0'}, " 1234.5000"},
        FormatCase{"PositiveInfinity", kInf, G, 6, 2, kDot, " INF"},
        FormatCase{"NegativeInfinity", -kInf, N, 6, 4, kDot, "-INF"}),
    CaseName<FormatCase>);

// Spin box values outside their ranges, as they reach the display while typing.
INSTANTIATE_TEST_SUITE_P(
    OutOfRangeSettings, FormatValueTest,
    ::testing::Values(FormatCase{"P0_As2", 1234.5L, G, 0, 2, kDot, " 1.2E3"},
                      FormatCase{"PNegative_As2", 1234.5L, X, -7, 2, kDot, " 1.2E+03"},
                      FormatCase{"P19_As18", 1.0L / 3, G, 19, 2, kDot, " 0.333333333333333333"},
                      FormatCase{"P1000_As18", 2.0L / 3, X, 1000, 2, kDot, " 6.66666666666666667E-01"},
                      FormatCase{"Exponent_G0_OneDigit", 1234.5L, X, 6, 0, kDot, " 1.23450E+3"},
                      FormatCase{"Exponent_G4_OneDigit", 1234.5L, X, 6, 4, kDot, " 1.23450E+3"},
                      FormatCase{"Exponent_GNegative_OneDigit", 1.0L / 3, X, 6, -1, kDot, " 3.33333E-1"},
                      FormatCase{"Exponent_G4_Zero", 0.0L, X, 6, 4, kDot, " 0.00000E+0"},
                      FormatCase{"Number_G19_18Decimals", 0.5L, N, 6, 19, kDot, " 0.500000000000000000"},
                      // The rounding would keep 25 decimals, but P limits it first.
                      FormatCase{"Number_G25_RoundsToP", 1.0L / 3, N, 6, 25, kDot, " 0.333333000000000000"},
                      // G = -1 rounds at the tens: 1234.5 keeps 3 digits.
                      FormatCase{"Number_GMinus1", 1234.5L, N, 6, -1, kDot, " 1,230.000000000000000000"},
                      // E + G = 0: K = 0 and the first digit decides.
                      FormatCase{"Number_GMinus4_Below5", 1234.5L, N, 6, -4, kDot, " 0.000000000000000000"},
                      FormatCase{"Number_GMinus4_From5", 5678.0L, N, 6, -4, kDot,
                                 " 10,000.000000000000000000"},
                      FormatCase{"Number_GMinus5_Zero", 5678.0L, N, 6, -5, kDot, " 0.000000000000000000"},
                      FormatCase{"Number_GMinusMax_Zero", -5678.0L, N, 6, std::numeric_limits<int>::min(),
                                 kDot, "-0.000000000000000000"},
                      FormatCase{"Number_GMax", 2.0L / 3, N, 6, std::numeric_limits<int>::max(), kDot,
                                 " 0.666667000000000000"},
                      // K = 0 cases of small values with few decimals.
                      FormatCase{"Number_0_6_NoDecimals", 0.6L, N, 6, 0, kDot, " 1"},
                      FormatCase{"Number_0_06_OneDecimal", 0.06L, N, 6, 1, kDot, " 0.1"},
                      FormatCase{"Number_0_04_OneDecimal", 0.04L, N, 6, 1, kDot, " 0.0"}),
    CaseName<FormatCase>);

// The 18-digit expansion is exact and ties to even; the cut to P digits comes after it.
INSTANTIATE_TEST_SUITE_P(
    Expansion, FormatValueTest,
    ::testing::Values(
        FormatCase{"Largest", kMax, X, 18, 2, kDot, " 1.18973149535723177E+4932"},
        FormatCase{"Largest_Automatic", kMax, G, 6, 2, kDot, " 1.18973E4932"},
        FormatCase{"Largest_FixedPoint", -kMax, N, 6, 4, kDot, "-1.18973E4932"},
        FormatCase{"SmallestNormal", kMinNormal, X, 18, 2, kDot, " 3.36210314311209351E-4932"},
        FormatCase{"SmallestNormal_Automatic", kMinNormal, G, 6, 2, kDot, " 3.3621E-4932"},
        // Denormals count as zero; the sign stays.
        FormatCase{"Denormal_Automatic", kMinNormal / 2, G, 6, 2, kDot, " 0"},
        FormatCase{"Denormal_Exponent", kMinDenormal, X, 6, 2, kDot, " 0.00000E+00"},
        FormatCase{"NegativeDenormal_Automatic", -kMinDenormal, G, 6, 2, kDot, "-0"},
        FormatCase{"NegativeDenormal_Exponent", -kMinNormal / 4, X, 6, 2, kDot, "-0.00000E+00"},
        FormatCase{"TwoTo64", 18446744073709551616.0L, X, 18, 2, kDot, " 1.84467440737095516E+19"},
        // 19-digit integers with a final 5: ties go to the even 18th digit.
        FormatCase{"TieToEven_Down", 1000000000000000005.0L, X, 18, 2, kDot, " 1.00000000000000000E+18"},
        FormatCase{"TieToEven_Up", 1000000000000000015.0L, X, 18, 2, kDot, " 1.00000000000000002E+18"},
        FormatCase{"TieToEven_Down2", 1000000000000000025.0L, X, 18, 2, kDot, " 1.00000000000000002E+18"},
        FormatCase{"NoTie", 1000000000000000026.0L, X, 18, 2, kDot, " 1.00000000000000003E+18"},
        // Just below 1.5: 18 digits give 1.50000000000000000, and that rounds up.
        FormatCase{"DoubleRounding_Number", 1.4999999999999999999L, N, 18, 0, kDot, " 2"},
        FormatCase{"DoubleRounding_Automatic", 1.4999999999999999999L, G, 18, 2, kDot, " 1.5"},
        FormatCase{"CarryThroughAll18", 9.9999999999999999999L, X, 18, 2, kDot, " 1.00000000000000000E+01"}),
    CaseName<FormatCase>);

// A NaN does not compare below zero, so the place of the sign holds a blank.
TEST(FormatValueNaN, GivesNanText) {
    EXPECT_EQ(FormatValue(std::numeric_limits<Extended>::quiet_NaN(), G, 6, 2, kDot), " NAN");
}

struct ParseCase {
    const char* name;
    // A std::string and not a char pointer, so that a case can hold a NUL inside its text:
    // EmbeddedNul is two characters long and must be refused for the second one.
    std::string text;
    char separator;
    // Empty when the text must be refused. A refusal differs from a zero: an entry that is too
    // small gives 0 or -0, one that is too large gives no value.
    std::optional<Extended> expected;
};

std::ostream& operator<<(std::ostream& os, const ParseCase& c) {
    return os << c.name;
}

class ParseEntryTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseEntryTest, ReadsText) {
    const ParseCase& c = GetParam();
    const std::optional<Extended> result = ParseEntry(c.text, c.separator);
    // This has to be an ASSERT: it ends the test when only one side has a value, so that below
    // both optionals can be dereferenced once result is known to hold one.
    ASSERT_EQ(result.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (result) {
        // Bit for bit, so that the sign of a zero counts.
        EXPECT_EQ(std::memcmp(&*result, &*c.expected, 10), 0)
            << '"' << c.text << "\" gave " << static_cast<double>(*result);
    }
}

const std::optional<Extended> kInvalid = std::nullopt;

// A mantissa needs a digit or a separator, so "." and ".E7" are zero, and an exponent without
// digits counts as 0. 12.5E-1 is the integer 125 with one decimal and exponent -1, so 125 x 10^-2
// = 1.25. A further exponent digit is taken while the exponent so far is below 500: after 499 one
// more fits, which makes 4999 the largest exponent that can be entered. 1E-4999 is far below the
// smallest denormal and gives a zero that keeps the sign of the text.
INSTANTIATE_TEST_SUITE_P(
    Valid, ParseEntryTest,
    ::testing::Values(
        ParseCase{"Digit", "5", '.', 5.0L}, ParseCase{"TrailingSeparator", "5.", '.', 5.0L},
        ParseCase{"LeadingSeparator", ".5", '.', 0.5L}, ParseCase{"SeparatorAlone", ".", '.', 0.0L},
        ParseCase{"PlusSeparatorDigit", "+.5", '.', 0.5L}, ParseCase{"MinusZero", "-0", '.', -0.0L},
        ParseCase{"MinusSeparator", "-.", '.', -0.0L}, ParseCase{"PlainDecimal", "1234.5", '.', 1234.5L},
        ParseCase{"ExponentText", " 1.23450E+03", '.', 1234.5L}, ParseCase{"LowerCaseE", "1e3", '.', 1000.0L},
        ParseCase{"NegativeExponent", "12.5E-1", '.', 1.25L}, ParseCase{"Blanks", "   -42   ", '.', -42.0L},
        ParseCase{"EmptyExponent", "1E", '.', 1.0L}, ParseCase{"SignedEmptyExponent", "1E+", '.', 1.0L},
        ParseCase{"MinusEmptyExponent", "2e- ", '.', 2.0L},
        ParseCase{"SeparatorThenExponent", ".E7", '.', 0.0L},
        // The exponent is below 500 while the zeros are read, so all digits count.
        ParseCase{"ExponentLeadingZeros", "1E0000000005", '.', 1E5L},
        ParseCase{"Exponent1000", "1E1000", '.', 1E1000L}, ParseCase{"Exponent499", "1E499", '.', 1E499L},
        ParseCase{"ExponentMinus4999", "1E-4999", '.', 0.0L},
        ParseCase{"NegativeUnderflow", "-1E-4999", '.', -0.0L},
        ParseCase{"Exponent4932", "1E4932", '.', 1E4932L},
        ParseCase{"Largest", "1.18973149535723176502e4932", '.', kMax},
        // Just below the midpoint between the largest value and the overflow.
        ParseCase{"JustBelowOverflow", "1.18973149535723176505351158982948866796625e4932", '.', kMax},
        ParseCase{"SmallestNormal", "3.36210314311209350626e-4932", '.', kMinNormal},
        ParseCase{"Denormal", "1E-4940", '.', 1E-4940L},
        ParseCase{"NegativeDenormal", "-1E-4940", '.', -1E-4940L},
        ParseCase{"SmallestDenormal", "3.6452E-4951", '.', kMinDenormal},
        // Below half the smallest denormal.
        ParseCase{"BelowSmallestDenormal", "1.8E-4951", '.', 0.0L},
        ParseCase{"LargeMantissaSmallScale", "123456789012345678901234567890E-29", '.',
                  1.23456789012345678901234567890L},
        // 1 + 2^-64 is the midpoint between 1 and the next value: ties to even.
        ParseCase{"Midpoint_TiesToEven", "1.0000000000000000000542101086242752217003726400434970855712890625",
                  '.', 1.0L},
        ParseCase{"Midpoint_JustAbove",
                  "1.00000000000000000005421010862427522170037264004349708557128906250001", '.',
                  1.0L + 0x1p-63L},
        ParseCase{"Midpoint_JustBelow",
                  "1.00000000000000000005421010862427522170037264004349708557128906249999", '.', 1.0L},
        ParseCase{"Comma_Decimal", "0,5", ',', 0.5L},
        ParseCase{"Comma_Exponent", " 1,23450E+03", ',', 1234.5L}),
    CaseName<ParseCase>);

// Blanks may stand before and after the number but not inside it, and a tab is refused anywhere.
// Thousands separators are refused too, so the fixed-point text " 1,234.5000" cannot be entered
// again, while the exponent text " 1.23450E+03" can. The limit on exponent digits holds whatever
// the mantissa is, hence 0E5000 is refused although its value would be zero. 1E4933 passes that
// limit and fails on the range instead, as does -2E4932, since the largest value is about
// 1.19E4932.
INSTANTIATE_TEST_SUITE_P(
    Invalid, ParseEntryTest,
    ::testing::Values(
        ParseCase{"Empty", "", '.', kInvalid}, ParseCase{"BlanksOnly", "   ", '.', kInvalid},
        ParseCase{"LonePlus", "+", '.', kInvalid}, ParseCase{"LoneMinus", " - ", '.', kInvalid},
        ParseCase{"ExponentOnly", "E5", '.', kInvalid}, ParseCase{"SignExponentOnly", "+e5", '.', kInvalid},
        ParseCase{"LeadingTab", "\t1", '.', kInvalid}, ParseCase{"TrailingTab", "1\t", '.', kInvalid},
        ParseCase{"ThousandsSeparator", "1,234.5", '.', kInvalid},
        ParseCase{"FixedPointText", " 1,234.5000", '.', kInvalid},
        ParseCase{"OtherSeparator", "0.5", ',', kInvalid},
        ParseCase{"Comma_ThousandsSeparator", "1.234,5", ',', kInvalid},
        ParseCase{"TwoSeparators", "1.2.3", '.', kInvalid},
        ParseCase{"DoubleSeparator", "1..", '.', kInvalid}, ParseCase{"TwoSigns", "--1", '.', kInvalid},
        ParseCase{"MixedSigns", "+-1", '.', kInvalid}, ParseCase{"BlankAfterSign", "- 1", '.', kInvalid},
        ParseCase{"BlankInside", "1 2", '.', kInvalid}, ParseCase{"BlankInExponent", "1E 5", '.', kInvalid},
        ParseCase{"TwoExponentSigns", "1E+-5", '.', kInvalid},
        ParseCase{"SecondExponent", "1E1E1", '.', kInvalid},
        ParseCase{"SeparatorInExponent", "1E1.5", '.', kInvalid}, ParseCase{"Letters", "abc", '.', kInvalid},
        ParseCase{"Suffix", "1f", '.', kInvalid}, ParseCase{"Hex", "0x10", '.', kInvalid},
        ParseCase{"Infinity", "inf", '.', kInvalid}, ParseCase{"NotANumber", "nan", '.', kInvalid},
        ParseCase{"EmbeddedNul", std::string("1\0", 2), '.', kInvalid},
        // 500 is reached after three digits and the fourth is left over.
        ParseCase{"Exponent5000", "1E5000", '.', kInvalid},
        ParseCase{"ExponentMinus5000", "1E-5000", '.', kInvalid},
        ParseCase{"ZeroExponent5000", "0E5000", '.', kInvalid},
        ParseCase{"Exponent4933", "1E4933", '.', kInvalid},
        ParseCase{"Exponent4999", "1e4999", '.', kInvalid},
        ParseCase{"MinusOverflow", "-2E4932", '.', kInvalid},
        ParseCase{"JustAboveOverflow", "1.18973149535723176505351158982948866796626e4932", '.', kInvalid}),
    CaseName<ParseCase>);

// Decimal digits of 2^16384 - 2^16319, the midpoint between the largest value and
// the first value beyond the range, from a small decimal big number.
std::string OverflowMidpointDigits() {
    std::vector<int> digits{1}; // least significant first
    // Doubles the number in place. Each entry is 0 to 9, so v is at most 19 and the carry is 0 or
    // 1; one appended digit is therefore enough. The number 5 becomes 0 with carry 1, stored as
    // {0, 1}, which reads as 10.
    auto doubleIt = [&digits] {
        int carry = 0;
        for (int& d : digits) {
            const int v = d * 2 + carry;
            d = v % 10;
            carry = v / 10;
        }
        if (carry != 0) {
            digits.push_back(carry);
        }
    };
    for (int i = 0; i < 16319; ++i) {
        doubleIt();
    }
    // Keeps 2^16319 as the number to subtract, since the next 65 doublings go on in digits and
    // raise it to 2^16384 (16319 + 65).
    const std::vector<int> low = digits;
    for (int i = 0; i < 65; ++i) {
        doubleIt();
    }
    int borrow = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Beyond the top digit of low there is nothing left to subtract but the borrow. v lies
        // between -10 and 9, so adding 10 once brings it back to a digit: 6 - 8 gives -2, stored
        // as 8 with a borrow of 1.
        int v = digits[i] - borrow - (i < low.size() ? low[i] : 0);
        borrow = v < 0 ? 1 : 0;
        digits[i] = v + 10 * borrow;
    }
    // Drops leading zeros that a subtraction can leave, but keeps one digit so that the text is
    // never empty.
    while (digits.size() > 1 && digits.back() == 0) {
        digits.pop_back();
    }
    std::string text;
    // The digits are stored from the lowest up, so walking backwards writes the highest one first.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        text.push_back(static_cast<char>('0' + *it));
    }
    return text;
}

TEST(ParseEntryRange, OverflowBorderIsExact) {
    const std::string midpoint = OverflowMidpointDigits();
    // Checks the helper before relying on it. The midpoint is about 1.19E4932, which means one
    // digit and 4932 more after it. ASSERT stops the test here, because the results below would
    // mean nothing with wrong digits.
    ASSERT_EQ(midpoint.size(), 4933u);
    ASSERT_EQ(midpoint.substr(0, 20), "11897314953572317650");
    // The midpoint itself ties to the even neighbour, which is beyond the range.
    EXPECT_FALSE(ParseEntry(midpoint, '.'));
    EXPECT_FALSE(ParseEntry(midpoint + ".", '.'));
    // The last digit of the midpoint is 8 (2^16384 ends in 6 and 2^16319 in 8), so the integer one
    // lower differs only there and ends in 7. It is nearer to the largest value than to the
    // overflow and must round down.
    std::string below = midpoint;
    --below.back(); // the midpoint ends in an even digit, so no borrow
    EXPECT_EQ(ParseEntry(below, '.'), kMax);
    // A separator at the end adds no digit, so the mantissa integer is the same as before and only
    // the sign changes.
    EXPECT_EQ(ParseEntry("-" + below + ".", '.'), -kMax);
    // Decimal zeros are digits of the mantissa integer too.
    EXPECT_FALSE(ParseEntry(below + ".0", '.'));
    // The scaled value would be in range, but the mantissa integer is not.
    EXPECT_FALSE(ParseEntry(midpoint + "E-10", '.'));
    // One below the midpoint the mantissa integer still fits, so the exponent gets its turn: 4933
    // digits and E-4932 leave one digit before the point.
    EXPECT_EQ(ParseEntry(below + "E-4932", '.'),
              1.1897314953572317650535115898294886679662540046955672189565L);
}

TEST(ParseEntryRange, MantissaIntegerCountsAllDigits) {
    // A 1 and 4932 zeros is 10^4932, below the largest value of about 1.19E4932; one more zero
    // makes it 10^4933, beyond the range.
    EXPECT_EQ(ParseEntry("1" + std::string(4932, '0'), '.'), 1E4932L);
    EXPECT_FALSE(ParseEntry("1" + std::string(4933, '0'), '.'));
    // The value would be 1, but the integer of all mantissa digits is 10^5000.
    EXPECT_FALSE(ParseEntry("1." + std::string(5000, '0'), '.'));
    // The value is close to 1/3, but the 5000 digits read as an integer are about 3.3E4999.
    EXPECT_FALSE(ParseEntry("." + std::string(5000, '3'), '.'));
    // Leading zeros are not part of the integer's size.
    EXPECT_EQ(ParseEntry(std::string(100000, '0') + "7", '.'), 7.0L);
    // Here the mantissa integer is just 1 and the scale is 10^-100001, so the entry underflows to
    // zero and is accepted. The number of decimals is not bound by the limit on typed exponents.
    EXPECT_EQ(ParseEntry("0." + std::string(100000, '0') + "1", '.'), 0.0L);
    // Still denormal-free: 1E-4001 lies above the smallest normal value, so the result must equal
    // the literal.
    EXPECT_EQ(ParseEntry("0." + std::string(4000, '0') + "1", '.'), 1E-4001L);
    EXPECT_EQ(ParseEntry(std::string(50000, ' ') + "-.5" + std::string(50000, ' '), '.'), -0.5L);
}

// The views end inside a longer buffer, so reading past the end would show in the result. Six
// characters are "12345E", an empty exponent, and give 12345; had the 3 behind them been read, the
// result would be 12345000. An empty view is refused, also one without any data pointer.
TEST(ParseEntryBounds, ReadsOnlyTheView) {
    const char buffer[] = "12345E3";
    EXPECT_EQ(ParseEntry(std::string_view(buffer, 2), '.'), 12.0L);
    EXPECT_EQ(ParseEntry(std::string_view(buffer, 6), '.'), 12345.0L);
    EXPECT_FALSE(ParseEntry(std::string_view(buffer, 0), '.'));
    EXPECT_FALSE(ParseEntry(std::string_view(), '.'));
}

// The program runs with overflow, division by zero and invalid operation trapping.
TEST(NumberTextEnvironment, UnmaskedTrapsStayQuietAndUntouched) {
    fenv_t saved;
    fegetenv(&saved);
    // The old flags have to go before the traps are enabled: a flag still set in the x87 unit
    // would trap at its next floating-point instruction. Clearing them also means that whatever is
    // read at the end was raised by the calls in between.
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    // Results are only stored here and checked after the environment is restored, so that the code
    // of the test framework does not run with traps enabled. An overflow that reached the hardware
    // here would end the process with SIGFPE.
    const bool overflowRejected = !ParseEntry("1E4999", '.').has_value();
    const bool midpointRejected = !ParseEntry("1.18973149535723176505351158982948866796626e4932", '.');
    const std::optional<Extended> tiny = ParseEntry("1E-4999", '.');
    const std::string largest = FormatValue(kMax, X, 18, 2, kDot);
    // Both must be read before fesetenv, which puts back the old trap mask and the old flags and
    // so would hide any change.
    const int enabled = fegetexcept();
    const int raised = fetestexcept(FE_ALL_EXCEPT);
    fesetenv(&saved);
    EXPECT_TRUE(overflowRejected);
    EXPECT_TRUE(midpointRejected);
    EXPECT_EQ(tiny, 0.0L);
    EXPECT_EQ(largest, " 1.18973149535723177E+4932");
    EXPECT_EQ(enabled, FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    // FE_ALL_EXCEPT includes the inexact and underflow flags, so rounding an entry or a text must
    // leave no trace either, although those two do not trap here.
    EXPECT_EQ(raised, 0);
}

// Qt sets the C locale from the environment; a comma locale must change nothing.
TEST(NumberTextEnvironment, IndependentOfCLocale) {
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "nl_NL.UTF-8", "nl_NL.utf8", "fr_FR.UTF-8"}) {
        // An unknown name returns null and leaves the locale as it was, so the loop stops at the
        // first one installed, and the skip below has nothing to restore.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string exponent = FormatValue(1234.5L, X, 18, 2, kDot);
    const std::string number = FormatValue(1234.5L, N, 6, 4, kDot);
    const std::optional<Extended> dot = ParseEntry("1234.5", '.');
    const std::optional<Extended> comma = ParseEntry("1234,5", '.');
    // Restored before the checks, so that a failing one does not leave the comma locale to later
    // tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(exponent, " 1.23450000000000000E+03") << chosen;
    EXPECT_EQ(number, " 1,234.5000") << chosen;
    EXPECT_EQ(dot, 1234.5L) << chosen;
    // The point passed as separator decides, not the locale: the comma is refused even though it
    // is the locale's own decimal sign.
    EXPECT_FALSE(comma) << chosen;
}

// A random Extended from an 80-bit pattern, with the integer bit as the exponent
// demands (no unnormals); infinities and NaNs are left out.
Extended RandomExtended(std::mt19937_64& random) {
    // The value fills ten bytes of a larger object; starting from zeros gives the padding a fixed
    // content as well.
    std::array<unsigned char, sizeof(Extended)> bytes{};
    uint64_t significand = random();
    // The remainder runs from 0 to 0xFFFE, which leaves out 0xFFFF, the negative infinities and
    // NaNs. Their positive counterpart 0x7FFF can still come up and is caught below. Drawing the
    // exponent evenly spreads the values over the whole range of magnitudes.
    const auto signAndExponent = static_cast<uint16_t>(random() % 0xFFFFu);
    const auto exponent = static_cast<uint16_t>(signAndExponent & 0x7FFFu);
    if (exponent == 0x7FFF) {
        return 1.0L;
    }
    if (exponent != 0) {
        // In this format the leading 1 of the significand is stored. It must be set for a nonzero
        // exponent and clear for exponent 0, which gives denormals and zero.
        significand |= uint64_t{1} << 63;
    } else {
        significand &= ~(uint64_t{1} << 63);
    }
    // Little-endian layout: the significand in the low eight bytes, then sign and exponent in the
    // next two.
    std::memcpy(bytes.data(), &significand, 8);
    std::memcpy(bytes.data() + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// The 18-digit exponent text names one decimal; reading it and showing the result
// must give that text again, for any magnitude.
TEST(NumberTextRoundTrip, ExponentTextSurvivesEntry) {
    // A fixed seed and no distribution class: the standard defines the output of this generator,
    // so each run tests the same patterns.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 40000; ++i) {
        const Extended value = RandomExtended(random);
        const Separators separators = i % 2 == 0 ? kDot : kComma;
        const std::string text = FormatValue(value, X, 18, 4, separators);
        const std::optional<Extended> back = ParseEntry(text, separators.Decimal);
        ASSERT_TRUE(back.has_value()) << text;
        ASSERT_TRUE(std::isfinite(*back)) << text;
        // Texts are compared and not values. An 18-digit decimal survives the way through a 64-bit
        // significand, but 18 digits do not always identify the Extended they came from, so back
        // may differ from value.
        const std::string again = FormatValue(*back, X, 18, 4, separators);
        if (value < 0 && std::fabs(value) < kMinNormal) {
            // A negative denormal shows "-0.0..." and reads back as negative zero,
            // which has the blank sign.
            ASSERT_EQ(again, " " + text.substr(1));
        } else {
            ASSERT_EQ(again, text);
        }
    }
}

TEST(NumberTextRoundTrip, NegativeDenormalReadsBackAsZero) {
    // A third of the smallest normal value is certainly a denormal. The random test can hardly be
    // relied on for that: only 2 of its 65535 exponent patterns give one. Four exponent digits are
    // outside the accepted settings, hence the single digit in E+0.
    const std::string text = FormatValue(-kMinNormal / 3, X, 18, 4, kDot);
    EXPECT_EQ(text, "-0.00000000000000000E+0");
    const std::optional<Extended> back = ParseEntry(text, '.');
    ASSERT_TRUE(back);
    // -0 equals 0 in a comparison, so signbit is needed to see that the minus was read.
    EXPECT_TRUE(*back == 0 && std::signbit(*back));
    EXPECT_EQ(FormatValue(*back, X, 18, 4, kDot), " 0.00000000000000000E+0");
}

// Within a few units of the largest value the 18-digit text lies beyond the range
// itself; everything below it reads back.
TEST(NumberTextRoundTrip, NearTheLargestValue) {
    Extended value = kMax;
    int beyond = 0;
    // Each step down is one unit in the last place, 2^16320 or about 6.4E4912. One unit of the
    // 18th digit is 1E4915, some 155 steps, so the 64 values here share very few texts.
    for (int i = 0; i < 64; ++i, value = std::nextafter(value, 0.0L)) {
        const std::string text = FormatValue(value, X, 18, 4, kDot);
        const std::optional<Extended> back = ParseEntry(text, '.');
        // The largest value is 1.18973149535723176502E4932, and cutting it to 18 digits rounds the
        // ending 176502 up to 177. That decimal is above the overflow midpoint at
        // 1.18973149535723176505E4932, so ParseEntry has to refuse it. Values whose text ends in
        // 176 lie inside the range.
        if (text == " 1.18973149535723177E+4932") {
            EXPECT_FALSE(back) << i;
            ++beyond;
        } else {
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(FormatValue(*back, X, 18, 4, kDot), text);
        }
    }
    // Together the two checks show that the loop met both kinds of text, so neither branch passed
    // by never running.
    EXPECT_GT(beyond, 0);
    EXPECT_LT(beyond, 64);
}

} // namespace
} // namespace kovrin
