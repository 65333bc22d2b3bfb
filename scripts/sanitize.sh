#!/usr/bin/env bash
# Builds everything but the window with AddressSanitizer and
# UndefinedBehaviorSanitizer (gcc) in build-asan and runs all tests.
# Exits non-zero on any build failure, test failure or sanitizer report.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SANITIZE_BUILD_DIR:-$root/build-asan}"

cmake -S "$root" -B "$build" -DKOVRIN_SANITIZE=ON -DKOVRIN_UI=OFF -DKOVRIN_BENCH=OFF
cmake --build "$build" -j2

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
ctest --test-dir "$build" --output-on-failure
