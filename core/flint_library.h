#pragma once
// FLINT, and GMP beneath it, come into the process at the first call of one
// of their functions, not at start-up: most sessions compute nothing exactly
// before their first exact result, and loading FLINT with NTL, MPFR, GMP and
// gf2x costs every start time and memory.
//
// We need our own loader because no standard or Qt facility defers loading a
// shared library while the code keeps calling its functions directly.
//
// The program does not link libflint or libgmp. flint_library.cpp defines,
// under the name of each FLINT and GMP function the program calls, a
// trampoline that jumps through a slot. Until FLINT is loaded, every slot
// leads to the loader, which opens the library by the soname found at
// configure time (RTLD_NOW | RTLD_LOCAL), fills every slot with the
// library's function and goes on with the call. The trampolines stay inside
// the executable (hidden), so FLINT's calls among its own functions never
// come back through them.
//
// Contract:
//   - Code calls FLINT's functions as declared by its headers; a function
//     missing from the loader's list is a link error, never a runtime surprise.
//   - The library is loaded at most once, also when several threads make
//     their first call at once; the others wait until every slot is filled.
//   - When the library or one of its functions cannot be found, the process
//     ends (abort) after a message on standard error naming the library and
//     the loader's reason: nothing sane is left to do in the middle of a
//     computation.
//   - Never throws.

namespace kovrin {

// Whether FLINT has been loaded into this process. A thread that has called
// a FLINT function always sees true afterwards.
bool FlintLoaded() noexcept;

} // namespace kovrin
