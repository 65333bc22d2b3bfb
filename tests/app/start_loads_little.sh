#!/bin/sh
# The program's start, to its first painted window, loads neither FLINT nor
# its libraries (they wait for the first exact result), nor any image plugin
# (the pictures are raw images, the style's own pictures are painted), nor Qt
# Print Support (it waits for the first print): each would cost start-up time
# and memory most sessions never use.
#   usage: start_loads_little.sh PROGRAM
set -eu
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# A copy of its own, so that its settings file is a fresh one.
cp "$program" "$folder/kovrin"
loaded=$(cd "$folder" && QT_QPA_PLATFORM=offscreen KOVRIN_EXIT_AFTER_SHOW=1 LD_DEBUG=libs ./kovrin 2>&1 |
    grep 'calling init:' || true)
# A trace that shows nothing loaded must not pass as one that loaded little.
echo "$loaded" | grep -q 'libQt6Widgets' || { echo "no loading traced"; exit 2; }
unwanted=$(echo "$loaded" | grep -E 'libflint|libgmp|libntl|libmpfr|imageformats/|libQt6Svg|libQt6PrintSupport' || true)
if [ -n "$unwanted" ]; then
    echo "loaded at start:"
    echo "$unwanted"
    exit 1
fi
echo "nothing of FLINT, no image plugin and no printing loaded at start"
