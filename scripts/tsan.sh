#!/usr/bin/env bash
# Builds the tests that start worker threads (the session's and the results
# engine's, and the Steps window's) with ThreadSanitizer and runs them. Only
# those targets are built, so that the stage stays short. Qt itself is not
# instrumented: tests/tsan.supp names the few reports from inside Qt that
# follow from that, each with its reason. Exits non-zero on any build
# failure, test failure or report.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TSAN_BUILD_DIR:-$root/build-tsan}"
werror=OFF
[ "${CI:-}" = true ] && werror=ON

cmake -S "$root" -B "$build" -DKOVRIN_TSAN=ON -DKOVRIN_UI=ON -DKOVRIN_BENCH=OFF -DKOVRIN_WERROR="$werror" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build "$build" -j2 --target session_tests steps_window_tests

export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/tsan.supp"
"$build/tests/session/session_tests"
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/ui/screen.json" "$build/tests/ui/steps_window_tests"
