/*
 * Tests how exact fractions are turned into display text. FormatExact is held to a table of
 * expected strings and then to FormatValue, on random values carried over by FromDecimal, so both
 * layouts must agree character by character. FormatFraction has its own table for the p/q form and
 * its rounded fallback. FromText builds the fractions throughout, which allows values far outside
 * the range of Extended.
 */
#include "core/exact_text.h"

#include "core/defaults.h"

#include <flint/fmpz.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace kovrin {
namespace {

constexpr auto G = FloatFormat::General;
constexpr auto X = FloatFormat::Exponent;
constexpr auto N = FloatFormat::Number;
// The decimal separator comes first, the grouping one second: 1234.5 with four decimals reads
// 1.234,5000 under kComma.
constexpr Separators kDot{'.', ','};
constexpr Separators kComma{',', '.'};

// "p/q" or "p" in base 10, with any number of digits.
Rational FromText(const std::string& text) {
    Rational r;
    fmpq_set_str(r.Get(), text.c_str(), 10);
    // Brings inputs such as "-4/6" to lowest terms, which parsing alone does not do.
    fmpq_canonicalise(r.Get());
    return r;
}

// A text of FormatValue's exponent form, " -1.5E+0003", as an exact value.
Rational FromDecimal(const std::string& text) {
    // The text must contain both a point and an 'E', since the positions below are computed from
    // them. Asking FormatValue for 18 digits in exponent form provides both.
    const std::size_t e = text.find('E');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    // Dropping the point multiplies the number by ten for each decimal, and the exponent is
    // lowered to make up for it. "-1.5E+0003" gives digits -15, one decimal and exponent 3 - 1 =
    // 2, hence -1500.
    const long decimals = static_cast<long>(e - text.find('.') - 1);
    const long exponent = std::stol(text.substr(e + 1)) - decimals;
    Rational r = FromText(digits);
    // The power is written out as a 1 and zeros from the exponent's magnitude; its sign then
    // decides between multiplying and dividing.
    Rational power = FromText("1" + std::string(static_cast<std::size_t>(std::labs(exponent)), '0'));
    if (exponent >= 0) {
        fmpq_mul(r.Get(), r.Get(), power.Get());
    } else {
        fmpq_div(r.Get(), r.Get(), power.Get());
    }
    return r;
}

// precision is the number of significant digits. digits counts the decimals in Number form and the
// minimum exponent digits in Exponent form: 6 and 3 give -6.66667E-6001, where the exponent needs
// four anyway.
struct ExactCase {
    const char* name;
    std::string value;
    FloatFormat format;
    int precision;
    int digits;
    Separators separators;
    const char* expected;
};

// GoogleTest prints parameters through this operator; the name replaces values that can run to
// thousands of digits.
std::ostream& operator<<(std::ostream& os, const ExactCase& c) {
    return os << c.name;
}

class FormatExactTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(FormatExactTest, GivesText) {
    const ExactCase& c = GetParam();
    EXPECT_EQ(FormatExact(FromText(c.value), c.format, c.precision, c.digits, c.separators), c.expected);
}

// Expected texts start with a blank or a minus sign, so columns line up. The fixed form needs room
// for the whole integer part: 1234567 has seven digits, so at precision 18 it shows as
// 1,234,567.0000 but at precision 6 it falls back to 1.23457E6. The sign comes from the value
// before rounding, hence -0.0000 for -1/100000.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatExactTest,
    ::testing::Values(
        ExactCase{"ThirdAll18", "1/3", G, 18, 2, kDot, " 0.333333333333333333"},
        ExactCase{"TwoThirdsAll18", "-2/3", G, 18, 2, kDot, "-0.666666666666666667"},
        ExactCase{"OneTenthIsExact", "1/10", G, 18, 2, kDot, " 0.1"},
        ExactCase{"ZeroAutomatic", "0", G, 6, 2, kDot, " 0"},
        ExactCase{"ZeroExponent", "0", X, 6, 2, kDot, " 0.00000E+00"},
        ExactCase{"ZeroFixed", "0", N, 6, 4, kDot, " 0.0000"},
        // 1.000000000000000005: a tie at the last digit shown rounds away
        // from zero, as the cut of every form does.
        ExactCase{"TieAtTheLastDigitRoundsAway", "200000000000000001/200000000000000000", G, 18, 2, kDot,
                  " 1.00000000000000001"},
        ExactCase{"NegativeTieRoundsAway", "-200000000000000003/200000000000000000", G, 18, 2, kDot,
                  "-1.00000000000000002"},
        // Rounded once to the digits shown: 0.12345678901234567451 is
        // 0.123456789012345675 at 18 digits, which a second cut to 17 would
        // take up to ...568.
        ExactCase{"RoundedOnceToSeventeen", "12345678901234567451/100000000000000000000", G, 17, 2, kDot,
                  " 0.12345678901234567"},
        ExactCase{"RoundedOnceToTwo", "37499999999999999997" + std::string(14, '0'), G, 2, 2, kDot,
                  " 3.7E33"},
        ExactCase{"RoundedOnceFixed", "12344999999999999999/10000000000000000000", N, 18, 3, kDot, " 1.234"},
        ExactCase{"RoundedOnceExponent", "-12344999999999999999/10000000000000000000", X, 4, 2, kDot,
                  "-1.234E+00"},
        // 999999999999999999.5: the tie carries through all 18 nines.
        ExactCase{"TieCarriesToPower", "1999999999999999999/2", G, 18, 2, kDot, " 1E18"},
        ExactCase{"JustBelowTieKeeps", "1999999999999999998999/2000", G, 18, 2, kDot, " 999999999999999999"},
        ExactCase{"CutRoundsHalfAway", "1/8", G, 2, 2, kDot, " 0.13"},
        ExactCase{"BeyondExtendedRange", "1" + std::string(6000, '0'), G, 6, 2, kDot, " 1E6000"},
        ExactCase{"BelowExtendedRange", "-2/3" + std::string(6000, '0'), X, 6, 3, kDot, "-6.66667E-6001"},
        ExactCase{"FixedGrouped", "1234567", N, 18, 4, kDot, " 1,234,567.0000"},
        ExactCase{"FixedComma", "2469/2", N, 6, 4, kComma, " 1.234,5000"},
        ExactCase{"NegativeRoundsToZeroKeepsSign", "-1/100000", N, 6, 4, kDot, "-0.0000"},
        ExactCase{"FixedTooWideIsAutomatic", "1234567", N, 6, 4, kDot, " 1.23457E6"},
        ExactCase{"TinyDenormalRangeIsNotZero", "1/1" + std::string(4940, '0'), G, 6, 2, kDot, " 1E-4940"}),
    [](const ::testing::TestParamInfo<ExactCase>& param) { return std::string(param.param.name); });

// The exact layout and the 80-bit layout are one: FormatValue expands an
// Extended to 18 digits and cuts those, so the exact value of that 18-digit
// decimal shows exactly as FormatValue shows the Extended.
TEST(FormatExactTest, ShowsEighteenDigitsAsFormatValueDoes) {
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-4000, 4000);
    const FloatFormat forms[] = {G, X, N, FloatFormat::Fixed};
    for (int i = 0; i < 2000; ++i) {
        // ldexp scales by powers of two, so 4000 means about 1E1204. The divisor, from 1 to 7,
        // narrows the range in turn to as little as 571, giving more values of moderate size,
        // where the fixed forms apply.
        const Extended value =
            std::ldexp(static_cast<Extended>(mantissa(random)), exponent(random) / (i % 7 + 1));
        const std::string eighteen = FormatValue(value, X, MaxShownDigits, 4, kDot);
        // The exact side starts from the 18 digits shown, not from the Extended itself, whose
        // binary expansion is longer and could round differently at a cut.
        const Rational exact = FromDecimal(eighteen);
        for (const FloatFormat form : forms) {
            // Precision runs through 2 to 18 and digits through 0 to 4. As 17 and 5 share no
            // factor, 85 rounds meet each pairing once, and 2000 rounds repeat them with other
            // values.
            const int precision = 2 + i % 17;
            const int digits = i % 5;
            // A fatal assertion ends the test at the first mismatch, instead of reporting up to
            // 8000 of them.
            ASSERT_EQ(FormatExact(exact, form, precision, digits, kDot),
                      FormatValue(value, form, precision, digits, kDot))
                << static_cast<double>(value);
        }
    }
}

// precision limits the digits of the numerator and of the denominator separately, and also sets
// the significant digits of the fallback.
struct FractionCase {
    const char* name;
    const char* value;
    int precision;
    Separators separators;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const FractionCase& c) {
    return os << c.name;
}

class FormatFractionTest : public ::testing::TestWithParam<FractionCase> {};

TEST_P(FormatFractionTest, GivesText) {
    const FractionCase& c = GetParam();
    EXPECT_EQ(FormatFraction(FromText(c.value), c.precision, c.separators), c.expected);
}

// Length is judged after reduction and without the sign: 1234567/3 fits at precision 7, but at 6
// it becomes the rounded 411522 behind an approximation sign. One blank follows that sign for
// positive and negative values alike. A precision of 1 is raised to 2, so 12 is still shown whole
// while 123 turns into 1.2E2.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFractionTest,
    ::testing::Values(FractionCase{"NegativeReduced", "-4/6", 6, kDot, "-2/3"},
                      FractionCase{"PositiveGetsBlank", "2/3", 6, kDot, " 2/3"},
                      FractionCase{"IntegerWithoutOne", "10/2", 6, kDot, " 5"},
                      FractionCase{"NegativeInteger", "-7", 6, kDot, "-7"},
                      FractionCase{"Zero", "0", 6, kDot, " 0"},
                      FractionCase{"DigitsAtPrecision", "1234567/3", 7, kDot, " 1234567/3"},
                      FractionCase{"NumeratorTooLong", "1234567/3", 6, kDot, "\u2248 411522"},
                      FractionCase{"DenominatorTooLong", "-1/1234567", 6, kDot, "\u2248 -8.10001E-7"},
                      FractionCase{"FallbackUsesComma", "1/1234567", 6, kComma, "\u2248 8,10001E-7"},
                      FractionCase{"PrecisionOneCountsAsTwo", "12", 1, kDot, " 12"},
                      FractionCase{"PrecisionOneFallback", "123", 1, kDot, "\u2248 1.2E2"},
                      FractionCase{"IntegerTooLong", "-1234567", 6, kDot, "\u2248 -1.23457E6"}),
    [](const ::testing::TestParamInfo<FractionCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace kovrin
