#!/usr/bin/env bash
# Builds everything, the window included, with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc) and with the asserts in force in
# build-asan, and runs all tests, the window tests on the offscreen platform.
# Exits non-zero on any build failure, test failure or sanitizer report.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-asan}"
werror=OFF
[ "${CI:-}" = true ] && werror=ON

# Optimised as the release is, but with the asserts in force: the scripted
# builds define NDEBUG, so this is the one run in which they are checked.
cmake -S "$root" -B "$build" -DKOVRIN_SANITIZE=ON -DKOVRIN_UI=ON -DKOVRIN_BENCH=OFF -DKOVRIN_WERROR="$werror" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g"
cmake --build "$build" -j2

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "$build" --output-on-failure
