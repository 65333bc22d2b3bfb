#!/usr/bin/env bash
# Times the start-up of kovrin to its first painted window against a minimal
# Qt Widgets program with one empty table, as whole processes run in turn (one
# pair at a time, so that both see the same machine load), and compares their
# peak memory. Both leave once their window is first painted
# (KOVRIN_EXIT_AFTER_SHOW=1). kovrin runs in a folder of its own, on a copy,
# so that its settings file is a fresh one and stays out of the build.
#   usage: bench/startup.sh [BUILD_DIR] [PAIRS]
set -eu
build=$(cd "${1:-build}" && pwd)
pairs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export KOVRIN_EXIT_AFTER_SHOW=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/app/kovrin" "$work/kovrin"
minimal="$build/bench/ui/minimal_table"

# Prints "milliseconds peak_kib" for one run of a program.
run() {
    local start end peak
    start=$(date +%s%N)
    peak=$(/usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1)
    end=$(date +%s%N)
    echo "$(((end - start) / 1000)) $peak"
}

"$work/kovrin" >/dev/null 2>&1 # warm the file cache
"$minimal" >/dev/null 2>&1
: >"$work/runs"
for _ in $(seq "$pairs"); do
    rm -f "$work/kovrin.ini"
    echo "$(run "$work/kovrin") $(run "$minimal")" >>"$work/runs"
done

# Columns: kovrin us, kovrin KiB, minimal us, minimal KiB.
awk '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{ n++; k[n] = $1; m[n] = $3; r[n] = $1 / $3; km[n] = $2; mm[n] = $4 }
END {
    printf "kovrin:        %.1f ms per start (median of %d)\n", median(k, n) / 1000, n
    printf "minimal table: %.1f ms per start\n", median(m, n) / 1000
    printf "time ratio:    %.2f (median of the pair ratios; target: at most 1.2)\n", median(r, n)
    printf "peak memory:   %.1f MiB against %.1f MiB: %.1f MiB above (target: at most 4)\n",
        median(km, n) / 1024, median(mm, n) / 1024, (median(km, n) - median(mm, n)) / 1024
}' "$work/runs"
