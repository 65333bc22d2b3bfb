#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing. Needs root (or sudo) when something is missing.
set -euo pipefail

packages=(
    cmake make g++ pkg-config
    clang-14 libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev libflint-dev libgmp-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev libqt6svg6
    fonts-dejavu-core locales
    qt6-qpa-plugins qt6-translations-l10n
    desktop-file-utils appstream dpkg-dev
    xvfb openbox xdotool xclip
    x11-utils
)
if [ "${KOVRIN_GUI_TOOLS:-0}" = 1 ]; then
    packages+=(xvfb xdotool imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
