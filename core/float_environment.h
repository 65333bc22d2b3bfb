#pragma once
// The floating-point environment the elimination relies on, set once at start
// (the program's main calls SetUpFloatingPoint before any path computes, so
// the window, --solve and --steps and every thread started later have it):
// the x87 unit computes with the full 64-bit significand and rounds to nearest,
// ties to even. Overflow is detected by the elimination itself (it never lets
// an infinity into the state), so no hardware trap is enabled.

namespace kovrin {

// Sets 64-bit significand precision and round-to-nearest. Never throws.
void SetUpFloatingPoint();

// True when the environment is as SetUpFloatingPoint leaves it.
bool FloatingPointIsSetUp();

} // namespace kovrin
