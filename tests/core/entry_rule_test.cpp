/*
 * Checks how a typed number or fraction becomes an exact rational with an 80-bit rounding beside
 * it. ReadEntry takes the text and the decimal mark and gives either a value or a fault;
 * EntryTextOf writes the exact value as text again, and reading that text must lead back to the
 * same value. RoundToExtended is then tested by itself, first on random quotients with the
 * processor's own division as reference, then at the edges of the range, where ties, denormals and
 * overflow decide the result.
 */
#include "core/entry_rule.h"
#include "core/exact_text.h"
#include "core/typed_value.h"

#include <flint/fmpq.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace kovrin {
namespace {

// Canonicalising brings the fraction to lowest terms with a positive denominator, the form the
// other fmpq functions expect of their operands.
Rational Parsed(const char* text) {
    Rational value;
    fmpq_set_str(value.Get(), text, 10);
    fmpq_canonicalise(value.Get());
    return value;
}

// An integer is written without a denominator, so the tables say "0" and not "0/1".
std::string Text(const Rational& value) {
    return value.IsInteger() ? value.NumeratorText() : value.NumeratorText() + "/" + value.DenominatorText();
}

struct EntryCase {
    const char* Name;
    const char* Typed;
    char Mark;
    EntryFault Fault;
    // The exact value as "p/q" or "p"; unused for a refusal.
    const char* Exact;
    // Whether the value keeps an exact value beside its rounding.
    bool OwnExact;
    // A rational zero has no sign, so the minus of "-0/3" can survive only in the rounding. This
    // flag says that the sign bit must be set although the exact value is plain 0.
    bool NegativeZero;
};

class EntryRuleTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryRuleTest, ReadsTheExactValueTyped) {
    const EntryCase& c = GetParam();
    const EntryReading reading = ReadEntry(c.Typed, c.Mark);
    ASSERT_EQ(reading.Fault, c.Fault);
    // A value and a fault exclude each other: a refused entry must not carry a value, and an
    // accepted one must.
    ASSERT_EQ(reading.Value.has_value(), c.Fault == EntryFault::None);
    if (!reading.Value) {
        return;
    }
    const TypedValue& value = *reading.Value;
    EXPECT_EQ(Text(value.Exact()), c.Exact);
    // 1/3 has no finite decimal and needs its exact value kept, while 1.5/4 is 0.375 and does
    // without. A decimal of 18 digits does without as well; the one with 22 digits in the table
    // does not.
    EXPECT_EQ(value.OwnExact() != nullptr, c.OwnExact);
    EXPECT_EQ(std::signbit(value.Rounded()), c.NegativeZero || value.Exact().Sign() < 0);
    // The rounding is that of the exact value, and the editor's text reads
    // back to the same value.
    EXPECT_EQ(RoundToExtended(value.Exact()).value_or(-1), value.Rounded());
    const EntryReading again = ReadEntry(EntryTextOf(value.Exact(), c.Mark), c.Mark);
    ASSERT_TRUE(again.Value);
    EXPECT_TRUE(again.Value->Exact() == value.Exact());
}

constexpr EntryFault kOk = EntryFault::None;
// Also the answer to a well-formed quotient that is too large: 1E4000/1E-1000 would be 1E5000.
constexpr EntryFault kNaN = EntryFault::NotANumber;
constexpr EntryFault kZero = EntryFault::ZeroDenominator;

INSTANTIATE_TEST_SUITE_P(
    Table, EntryRuleTest,
    ::testing::Values(EntryCase{"Third", "1/3", '.', kOk, "1/3", true, false},
                      EntryCase{"NegativeNumerator", "-2/7", '.', kOk, "-2/7", true, false},
                      EntryCase{"NegativeDenominator", "2/-7", '.', kOk, "-2/7", true, false},
                      EntryCase{"BothNegative", "-2/-7", '.', kOk, "2/7", true, false},
                      EntryCase{"DecimalNumerator", "1.5/4", '.', kOk, "3/8", false, false},
                      EntryCase{"ExponentNumerator", "1E3/7", '.', kOk, "1000/7", true, false},
                      EntryCase{"CommaMark", "1,5/4", ',', kOk, "3/8", false, false},
                      EntryCase{"CommaUnderThePoint", "1,5/4", '.', kNaN, "", false, false},
                      EntryCase{"BlanksAround", " 1 / 3 ", '.', kOk, "1/3", true, false},
                      EntryCase{"QuarterIsItsDecimal", "1/4", '.', kOk, "1/4", false, false},
                      EntryCase{"ZeroOverThree", "-0/3", '.', kOk, "0", false, true},
                      EntryCase{"ZeroDenominator", "1/0", '.', kZero, "", false, false},
                      EntryCase{"ZeroOverZero", "0/0.0", '.', kZero, "", false, false},
                      EntryCase{"NoDenominator", "1/", '.', kNaN, "", false, false},
                      EntryCase{"NoNumerator", "/3", '.', kNaN, "", false, false},
                      EntryCase{"DoubleSlash", "1//3", '.', kNaN, "", false, false},
                      EntryCase{"TwoSlashes", "1/3/4", '.', kNaN, "", false, false},
                      EntryCase{"BeyondTheRange", "1E4000/1E-1000", '.', kNaN, "", false, false},
                      EntryCase{"LongDecimal", "0.1000000000000000000001", '.', kOk,
                                "1000000000000000000001/10000000000000000000000", true, false},
                      EntryCase{"LongDecimalWithComma", "-0,1000000000000000000001", ',', kOk,
                                "-1000000000000000000001/10000000000000000000000", true, false},
                      EntryCase{"EighteenDigitsNeedNoExact", "0.333333333333333333", '.', kOk,
                                "333333333333333333/1000000000000000000", false, false},
                      EntryCase{"TrailingZerosAreNoDigits", "2.50000000000000000000000", '.', kOk, "5/2",
                                false, false}),
    [](const ::testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.Name); });

// A quotient in the range may have parts far beyond it; its text in full
// (a denominator of 4936 digits) reads back all the same.
TEST(EntryRule, PartsBeyondTheRangeMakeAQuotientWithinIt) {
    // The denominator 3E4932 is itself beyond the largest Extended, so the parts cannot be rounded
    // before dividing. The value is 773 / (3 * 10^4935), about 2.6E-4933: below the least normal
    // number, yet still above zero as a denormal.
    const EntryReading reading = ReadEntry(",773/3e4932", ',');
    ASSERT_TRUE(reading.Value);
    EXPECT_EQ(Text(reading.Value->Exact()), "773/3" + std::string(4935, '0'));
    EXPECT_GT(reading.Value->Rounded(), 0);
    const EntryReading again = ReadEntry(EntryTextOf(reading.Value->Exact(), ','), ',');
    ASSERT_TRUE(again.Value);
    EXPECT_TRUE(again.Value->SameAs(*reading.Value));
}

// Quotients of integers below 2^63 are exact Extended operands, and the x87
// divides them correctly rounded: the reference for random fractions.
TEST(RoundToExtended, IsTheCorrectlyRoundedQuotient) {
    std::mt19937_64 random(23);
    std::uniform_int_distribution<int64_t> part(1, (int64_t{1} << 62) - 1);
    for (int k = 0; k < 20000; ++k) {
        // The shifts vary the size of both parts, so that quotients far above and far below 1
        // occur. As 50 and 37 have no common factor, the pairs of shifts repeat only after 1850
        // rounds.
        const int64_t p = (k % 2 ? -1 : 1) * (part(random) >> (k % 50));
        const int64_t q = part(random) >> (k % 37);
        Rational value;
        fmpq_set_si(value.Get(), p, static_cast<ulong>(q));
        ASSERT_EQ(RoundToExtended(value), static_cast<Extended>(p) / static_cast<Extended>(q))
            << p << "/" << q;
    }
}

struct RoundingCase {
    const char* Name;
    const char* Value; // "p/q" with powers of two written out by the test
    long TwoPower;     // the value is Value x 2^TwoPower
    // Empty when the rounded value would lie beyond the largest Extended.
    std::optional<Extended> Rounded;
};

class RoundingEdgeTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingEdgeTest, RoundsTiesToEvenAndStopsAtTheRange) {
    const RoundingCase& c = GetParam();
    Rational value = Parsed(c.Value);
    fmpz_t power;
    fmpz_init_set_ui(power, 1);
    // The power is built from the size of the exponent, as a shift cannot be negative; the branch
    // below then multiplies or divides by it. An exponent of 0 takes the division, by 1.
    fmpz_mul_2exp(power, power, static_cast<ulong>(std::labs(c.TwoPower)));
    if (c.TwoPower > 0) {
        fmpq_mul_fmpz(value.Get(), value.Get(), power);
    } else {
        fmpq_div_fmpz(value.Get(), value.Get(), power);
    }
    fmpz_clear(power);
    EXPECT_EQ(RoundToExtended(value), c.Rounded);
}

// 2^-16445 in the x87 format, the spacing of the denormals: each of them is a whole multiple of
// this value.
const Extended kLeastDenormal = std::ldexp(1.0L, LDBL_MIN_EXP - LDBL_MANT_DIG);

// The format holds 64 bits, so above 2^64 the neighbours are 2 apart: 2^64 + 1 is a tie and goes
// down to 2^64, 2^64 + 3 is a tie and goes up to 2^64 + 4. Three halves of the least denormal go
// to twice the least in the same way. The value 2^65 - 1, scaled, lies midway between LDBL_MAX and
// the next power of two; the tie goes up and leaves the range.
INSTANTIATE_TEST_SUITE_P(
    Edges, RoundingEdgeTest,
    ::testing::Values(RoundingCase{"LeastDenormal", "1", LDBL_MIN_EXP - LDBL_MANT_DIG, kLeastDenormal},
                      RoundingCase{"HalfTheLeastIsZero", "1", LDBL_MIN_EXP - LDBL_MANT_DIG - 1, 0.0L},
                      RoundingCase{"AboveHalfTheLeast", "3/5", LDBL_MIN_EXP - LDBL_MANT_DIG, kLeastDenormal},
                      RoundingCase{"DenormalTieToEven", "3", LDBL_MIN_EXP - LDBL_MANT_DIG - 1,
                                   2 * kLeastDenormal},
                      RoundingCase{"ThirdOfTheLeastNormal", "1/3", LDBL_MIN_EXP - 1,
                                   std::ldexp(1.0L, LDBL_MIN_EXP - 1) / 3},
                      RoundingCase{"TieToTheEvenBelow", "18446744073709551617", 0, 18446744073709551616.0L},
                      RoundingCase{"TieToTheEvenAbove", "18446744073709551619", 0, 18446744073709551620.0L},
                      RoundingCase{"Largest", "18446744073709551615", LDBL_MAX_EXP - LDBL_MANT_DIG, LDBL_MAX},
                      RoundingCase{"RoundsUpBeyondTheLargest", "36893488147419103231",
                                   LDBL_MAX_EXP - LDBL_MANT_DIG - 1, std::nullopt},
                      RoundingCase{"NegativeThird", "-1/3", 0, -1.0L / 3}),
    [](const ::testing::TestParamInfo<RoundingCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace kovrin
