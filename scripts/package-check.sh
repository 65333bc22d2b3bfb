#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree (default
# build/), checks what it holds, and, when run as root, installs it, checks
# the installed files and removes it again, checking that nothing is left.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$build/package"

rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
debs=("$out"/kovrin_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

installed=(
    /usr/bin/kovrin
    /usr/lib/kovrin/modules/kovrin_print.so
    /usr/share/applications/org.example.kovrin.desktop
    /usr/share/icons/hicolor/scalable/apps/kovrin.svg
    /usr/share/metainfo/org.example.kovrin.metainfo.xml
)

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in "${installed[@]}"; do
    grep -qx "\.$f" <<<"$contents" || { echo "$deb lacks $f"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "$deb names no Qt dependency"; exit 1; }
# FLINT is loaded at run time, not linked: the package must still name it.
dpkg-deb -f "$deb" Depends | grep -q 'libflint' || { echo "$deb names no FLINT dependency"; exit 1; }
# Printing is a module of its own: the package must still name Qt's printing.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6printsupport6' || { echo "$deb names no Qt printing"; exit 1; }
# The pictures are rendered at build time: the package needs no SVG library.
if dpkg-deb -f "$deb" Depends | grep -q 'svg'; then
    echo "$deb depends on an SVG library"
    exit 1
fi
echo "package $(basename "$deb"): contents as expected"

if [ "$(id -u)" -ne 0 ]; then
    echo "not root: install and removal not tried"
    exit 0
fi
# Another copy installed by hand or by a package must not be replaced or
# removed by a check.
if dpkg-query -W -f='${Status}' kovrin 2>/dev/null | grep -q 'install ok installed' || [ -e /usr/bin/kovrin ]; then
    echo "kovrin is already installed on this machine: install and removal not tried"
    exit 0
fi

dpkg -i "$deb" >/dev/null
trap 'dpkg -r kovrin >/dev/null 2>&1 || true' EXIT
for f in "${installed[@]}"; do
    [ -f "$f" ] || { echo "installed package lacks $f"; exit 1; }
done
[ -x /usr/bin/kovrin ] || { echo "/usr/bin/kovrin is not executable"; exit 1; }
# The installed program comes up to its first window (its pictures are
# built into it, so no image plug-in is needed for them).
home=$(mktemp -d)
HOME=$home QT_QPA_PLATFORM=offscreen KOVRIN_EXIT_AFTER_SHOW=1 /usr/bin/kovrin ||
    { echo "the installed program did not start"; exit 1; }
rm -rf "$home"
dpkg -r kovrin >/dev/null
trap - EXIT
for f in "${installed[@]}"; do
    [ ! -e "$f" ] || { echo "removing the package left $f"; exit 1; }
done
# Without configuration files, a removed package is forgotten entirely.
if dpkg-query -W kovrin >/dev/null 2>&1; then
    echo "the package is still registered after removal"
    exit 1
fi
echo "package installs and removes cleanly"
