#include "core/float_environment.h"

#include <cfenv>
#include <cstdint>

namespace kovrin {

namespace {

constexpr uint16_t PrecisionMask = 0x0300;
constexpr uint16_t PrecisionExtended = 0x0300;

uint16_t ControlWord() {
    uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

} // namespace

void SetUpFloatingPoint() {
    std::fesetround(FE_TONEAREST);
    // A library may have lowered the x87 precision to double; every Extended
    // step must be rounded to the 64-bit significand.
    uint16_t word = static_cast<uint16_t>((ControlWord() & ~PrecisionMask) | PrecisionExtended);
    asm volatile("fldcw %0" : : "m"(word));
}

bool FloatingPointIsSetUp() {
    return std::fegetround() == FE_TONEAREST && (ControlWord() & PrecisionMask) == PrecisionExtended;
}

} // namespace kovrin
