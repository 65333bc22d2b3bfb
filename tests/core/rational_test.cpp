/*
 * Checks how an exact fraction is built from a stored floating-point value and how it behaves as a
 * value. A parameterised table passes each value through Rational::FromStored and compares
 * numerator and denominator as text, in lowest terms. The plain tests cover copying, moving,
 * reassigning and the largest finite value.
 */
#include "core/rational.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kovrin {
namespace {

struct StoredCase {
    const char* name;
    Extended value;
    const char* numerator;
    const char* denominator;
};

class RationalFromStored : public ::testing::TestWithParam<StoredCase> {};

TEST_P(RationalFromStored, StandsForTheShortestDecimal) {
    const StoredCase& c = GetParam();
    const Rational r = Rational::FromStored(c.value);
    EXPECT_EQ(r.NumeratorText(), c.numerator);
    EXPECT_EQ(r.DenominatorText(), c.denominator);
}

// FromStored starts from the shortest decimal for the value, not from its binary fraction: 1/3 is
// taken as 0.33333333333333333334, and halving both 33333333333333333334 and 10^20 gives the
// expected pair. Both zeros become 0/1, so the sign of -0 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Values, RationalFromStored,
    ::testing::Values(StoredCase{"Zero", 0.0L, "0", "1"}, StoredCase{"NegativeZero", -0.0L, "0", "1"},
                      StoredCase{"OneTenth", 0.1L, "1", "10"}, StoredCase{"Thousand", 1000.0L, "1000", "1"},
                      StoredCase{"MinusTwelveAndAHalf", -12.5L, "-25", "2"},
                      StoredCase{"OneThird", 1.0L / 3.0L, "16666666666666666667", "50000000000000000000"},
                      StoredCase{"Small", 3e-30L, "3", "1000000000000000000000000000000"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RationalValue, CopiesAndMovesKeepTheValue) {
    const Rational a(-2, 6);
    Rational b = a;
    EXPECT_EQ(b.NumeratorText(), "-1");
    EXPECT_EQ(b.DenominatorText(), "3");
    Rational c = std::move(b);
    EXPECT_TRUE(c == a);
    c = Rational(5, 1);
    EXPECT_TRUE(c.IsInteger());
    EXPECT_EQ(c.Sign(), 1);
    EXPECT_TRUE(Rational().IsZero());
}

TEST(RationalValue, LargestStoredValueIsAnInteger) {
    // The value is about 1.19E4932, so written out in full it has 4932 + 1 digits.
    const Rational r = Rational::FromStored(std::numeric_limits<Extended>::max());
    EXPECT_TRUE(r.IsInteger());
    EXPECT_EQ(r.NumeratorText().size(), 4933u);
    EXPECT_EQ(r.NumeratorText().substr(0, 19), "1189731495357231765");
}

} // namespace
} // namespace kovrin
