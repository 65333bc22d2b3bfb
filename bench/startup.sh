#!/usr/bin/env bash
# Times the start-up of kovrin to its first painted window against a minimal
# Qt Widgets program with one empty table, run in turn (one pair at a time, so
# that both see the same machine load), and compares their peak memory. Both
# leave once their window is first painted (KOVRIN_EXIT_AFTER_SHOW=1) and say
# when that was, so that the time to the first paint leaves their exits out;
# the whole run, exit included, is given beside it. kovrin runs in a folder of
# its own, on a copy, so that its settings file is a fresh one and stays out
# of the build.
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

# Prints "whole_us peak_kib painted_us" for one run of a program: the whole
# run, its peak memory, and the time from its start to its first paint.
run() {
    local start end peak painted
    start=$(date +%s%N)
    painted=$(/usr/bin/time -f %M -o "$work/peak" "$1" 2>/dev/null | awk '/^painted /{print $2}')
    end=$(date +%s%N)
    peak=$(tail -1 "$work/peak")
    echo "$(((end - start) / 1000)) $peak $((painted - start / 1000))"
}

"$work/kovrin" >/dev/null 2>&1 # warm the file cache
"$minimal" >/dev/null 2>&1
: >"$work/runs"
for _ in $(seq "$pairs"); do
    rm -f "$work/kovrin.ini"
    echo "$(run "$work/kovrin") $(run "$minimal")" >>"$work/runs"
done

# Columns: kovrin whole us, KiB, painted us; minimal whole us, KiB, painted us.
awk '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{ n++; kp[n] = $3; mp[n] = $6; rp[n] = $3 / $6; k[n] = $1; m[n] = $4; r[n] = $1 / $4; km[n] = $2; mm[n] = $5 }
END {
    printf "to the first paint: kovrin %.1f ms, minimal table %.1f ms (medians of %d)\n", median(kp, n) / 1000, median(mp, n) / 1000, n
    printf "time ratio:    %.2f (median of the pair ratios; target: at most 1.2)\n", median(rp, n)
    printf "whole runs, exit included: kovrin %.1f ms, minimal table %.1f ms, ratio %.2f\n", median(k, n) / 1000, median(m, n) / 1000, median(r, n)
    printf "peak memory:   %.1f MiB against %.1f MiB: %.1f MiB above (target: at most 4)\n",
        median(km, n) / 1024, median(mm, n) / 1024, (median(km, n) - median(mm, n)) / 1024
}' "$work/runs"
