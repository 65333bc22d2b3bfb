#include "core/float_environment.h"

#include <cfenv>
#include <cstdint>
#include <gtest/gtest.h>

namespace kovrin {
namespace {

// A lowered precision (as some libraries leave it) or another rounding mode
// must be put right again.
TEST(FloatEnvironment, RestoresExtendedPrecisionAndNearestRounding) {
    uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    uint16_t doublePrecision = static_cast<uint16_t>((word & ~0x0300) | 0x0200);
    asm volatile("fldcw %0" : : "m"(doublePrecision));
    std::fesetround(FE_UPWARD);
    EXPECT_FALSE(FloatingPointIsSetUp());

    SetUpFloatingPoint();
    EXPECT_TRUE(FloatingPointIsSetUp());
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    // Only a 64-bit significand keeps the last bit of 1 + 2^-63.
    EXPECT_NE(one + tiny, one);
}

} // namespace
} // namespace kovrin
