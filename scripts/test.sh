#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
# the unit and window tests, the window's place and size across restarts
# under a real window manager, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests that start threads under
# ThreadSanitizer, and each fuzz target for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh"

# The number texts must not follow the C locale; a locale with a decimal
# comma lets the tests prove it.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "warning: no comma locale for the locale tests"
fi

# CI treats every warning as an error.
werror=OFF
[ "${CI:-}" = true ] && werror=ON

echo "== build and unit tests"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOVRIN_BENCH=ON \
    -DKOVRIN_WERROR="$werror" >/dev/null
cmake --build "$root/build" -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "== window geometry under a window manager"
bash "$root/tests/desktop/window_geometry.sh" "$root/build/app/kovrin"

echo "== Debian package"
bash "$root/scripts/package-check.sh" "$root/build"

echo "== benchmarks build and run once"
"$root/build/bench/core_bench" --benchmark_min_time=0.01 >/dev/null
"$root/build/bench/exact_bench" --benchmark_min_time=0.01 >/dev/null
"$root/build/bench/steps_bench" --benchmark_min_time=0.01 >/dev/null
QT_QPA_PLATFORM=offscreen "$root/build/bench/ui/ui_bench" --benchmark_min_time=0.01 >/dev/null

echo "== sanitizers"
bash "$root/scripts/sanitize.sh"

echo "== threads under ThreadSanitizer"
bash "$root/scripts/tsan.sh"

echo "== fuzzing"
bash "$root/scripts/fuzz.sh"

echo "== all tests passed"
