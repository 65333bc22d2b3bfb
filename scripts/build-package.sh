#!/usr/bin/env bash
# Builds the Debian package from a folder of its own that holds only what the
# package installs: the libraries and the program, no tests, benchmarks or
# fuzz targets. Prints the package's path.
#
# usage: build-package.sh [BUILD_DIR]   (default: build-package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DKOVRIN_BENCH=OFF \
    -DKOVRIN_FUZZ=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
ls "$build"/package/kovrin_*.deb
