#!/bin/sh
# The program sets up its floating-point environment at start: with a library
# that lowers the x87 precision loaded first, --solve still gives the 80-bit
# results (1/3 to 18 digits; at 53 bits it would read 3.33333333333333315E-01).
# usage: extended_at_start.sh PROGRAM PRELOAD_LIBRARY
set -eu
program=$1
library=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
printf '2 3 0 0 1 1 0\n' >"$folder/third.dat"
solve() {
    "$@" --solve "$folder/third.dat" --no-exact --form exponent --precision 18 | grep '^X1='
}
expected='X1= 3.33333333333333333E-01'
plain=$(solve "$program")
lowered=$(LD_PRELOAD="$library" solve "$program")
[ "$plain" = "$expected" ] || { echo "without the library: $plain"; exit 1; }
[ "$lowered" = "$expected" ] || { echo "with the precision lowered before start: $lowered"; exit 1; }
echo "80-bit results with and without the lowered precision"
