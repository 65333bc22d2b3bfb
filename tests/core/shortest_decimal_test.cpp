/*
 * Checks that a value is turned into the fewest decimal digits that still read back as the same
 * value. A table fixes known digits and exponents; a property test then builds pseudo-random bit
 * patterns, writes each through Text, reads it back with ParseEntry and compares the bits. It also
 * tries the two neighbouring decimals with one digit fewer, which must give another value.
 */
#include "core/shortest_decimal.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace kovrin {
namespace {

using Limits = std::numeric_limits<Extended>;

// The digits stand behind the point, so 12.5 has digits 125 and exponent 2 and is written 0.125E2.
// Zero has empty digits, for which a 0 is put in.
std::string Text(const ShortDecimal& d) {
    return std::string(d.Negative ? "-" : "") + "0." + (d.Digits.empty() ? "0" : d.Digits) + "E" +
           std::to_string(d.Exponent);
}

// The next decimal of the same length above |d| (a carry may lengthen the digits).
ShortDecimal RoundedUp(ShortDecimal d) {
    // Trailing nines turn to zeros until a digit can take the carry: 129 becomes 130. If there are
    // only nines, the carry goes in front and the exponent grows: 0.99E0 becomes 0.100E1.
    std::size_t i = d.Digits.size();
    while (i > 0 && d.Digits[i - 1] == '9') {
        d.Digits[--i] = '0';
    }
    if (i == 0) {
        d.Digits.insert(d.Digits.begin(), '1');
        ++d.Exponent;
    } else {
        ++d.Digits[i - 1];
    }
    return d;
}

// Ten bytes hold the 80-bit value; what is stored behind them is padding and must not be compared.
// Bytes also tell -0 from 0, which == does not.
bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

struct ShortestCase {
    const char* name;
    Extended value;
    bool negative;
    const char* digits;
    int exponent;
};

class ShortestDecimalTable : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestDecimalTable, GivesDigitsAndExponent) {
    const ShortestCase& c = GetParam();
    const ShortDecimal d = ShortestDecimal(c.value);
    EXPECT_EQ(d.Negative, c.negative);
    EXPECT_EQ(d.Digits, c.digits);
    EXPECT_EQ(d.Exponent, c.exponent);
}

// The smallest denormal is about 3.6E-4951, yet the single digit 4 is enough, since no other
// stored value lies nearer to 4E-4951.
INSTANTIATE_TEST_SUITE_P(
    Values, ShortestDecimalTable,
    ::testing::Values(ShortestCase{"Zero", 0.0L, false, "", 0}, ShortestCase{"NegativeZero", -0.0L, true, "", 0},
                      ShortestCase{"OneTenth", 0.1L, false, "1", 0}, ShortestCase{"Hundred", 100.0L, false, "1", 3},
                      ShortestCase{"MinusTwelveAndAHalf", -12.5L, true, "125", 2},
                      ShortestCase{"OneThird", 1.0L / 3.0L, false, "33333333333333333334", 0},
                      ShortestCase{"Largest", Limits::max(), false, "1189731495357231765", 4933},
                      ShortestCase{"SmallestDenormal", Limits::denorm_min(), false, "4", -4950},
                      ShortestCase{"TypedNineteenDigits", 1.234567890123456789L, false, "1234567890123456789", 1}),
    [](const auto& param) { return std::string(param.param.name); });

// Every finite value reads back bit for bit, and no decimal with one digit
// fewer does: neither the shortest one cut nor the one rounded up.
TEST(ShortestDecimalProperty, ReadsBackAndIsShortest) {
    std::mt19937_64 random(20261217);
    for (int n = 0; n < 40000; ++n) {
        Extended value;
        std::memset(&value, 0, sizeof value);
        const uint64_t significand = random();
        // The remainder runs from 0 to 0xFFFE, so the exponent 0x7FFF of infinities and NaNs can
        // still come up with a clear sign bit; it is skipped below.
        uint16_t signAndExponent = static_cast<uint16_t>(random() % 0xFFFF);
        if (n % 4 == 0) {
            signAndExponent &= 0x8000; // denormals and zeros
        }
        if ((signAndExponent & 0x7FFF) == 0x7FFF) {
            continue;
        }
        // A normal value has its integer bit set; anything else is no Extended value.
        const uint64_t bits = (signAndExponent & 0x7FFF) ? significand | (1ULL << 63) : significand & ~(1ULL << 63);
        // Little-endian layout: the significand fills bytes 0 to 7, sign and exponent bytes 8 and
        // 9.
        std::memcpy(&value, &bits, 8);
        std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
        const ShortDecimal d = ShortestDecimal(value);
        const auto back = ParseEntry(Text(d), '.');
        ASSERT_TRUE(back.has_value()) << Text(d);
        if (value == 0) {
            EXPECT_EQ(*back, 0) << Text(d);
            continue;
        }
        ASSERT_TRUE(SameBits(*back, value)) << Text(d);
        if (d.Digits.size() > 1) {
            // For digits 125 the two candidates are 12 and 13. They enclose the decimal, so other
            // two-digit decimals lie farther from it.
            ShortDecimal cut = d;
            cut.Digits.pop_back();
            const auto cutBack = ParseEntry(Text(cut), '.');
            ASSERT_TRUE(cutBack.has_value());
            EXPECT_FALSE(SameBits(*cutBack, value)) << Text(d);
            EXPECT_FALSE(SameBits(*ParseEntry(Text(RoundedUp(cut)), '.'), value)) << Text(d);
        }
    }
}

} // namespace
} // namespace kovrin
