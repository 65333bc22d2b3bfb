#!/usr/bin/env bash
# Times the start-up of kovrin to its first shown window against a minimal Qt
# Widgets program with one empty table, as whole processes. Both leave at their
# first idle moment after showing (KOVRIN_EXIT_AFTER_SHOW=1).
#   usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export KOVRIN_EXIT_AFTER_SHOW=1

average_ms() {
    local program=$1 start end
    "$program" >/dev/null 2>&1 # warm the file cache
    start=$(date +%s%N)
    for _ in $(seq "$runs"); do "$program" >/dev/null 2>&1; done
    end=$(date +%s%N)
    echo $(((end - start) / runs / 1000000))
}

kovrin_ms=$(average_ms "$build/app/kovrin")
minimal_ms=$(average_ms "$build/bench/ui/minimal_table")
echo "kovrin:        ${kovrin_ms} ms per start (average of $runs)"
echo "minimal table: ${minimal_ms} ms per start"
awk -v k="$kovrin_ms" -v m="$minimal_ms" 'BEGIN { printf "ratio:         %.2f (target: within 1.5)\n", (m > 0 ? k / m : 0) }'
