// Loaded into the program ahead of everything else (LD_PRELOAD), this lowers
// the x87 unit to a 53-bit significand before main runs, as some libraries
// leave it. A program that does not set up its floating-point environment at
// start then rounds every Extended step to double.

#include <cstdint>

namespace {

__attribute__((constructor)) void LowerPrecision() {
    uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    word = static_cast<uint16_t>((word & ~0x0300) | 0x0200);
    asm volatile("fldcw %0" : : "m"(word));
}

} // namespace
