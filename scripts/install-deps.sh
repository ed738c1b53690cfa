#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Brightquill
# need. Does nothing when they are all there already.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev
  gstreamer1.0-plugins-good gstreamer1.0-libav
  libfluidsynth-dev timgm6mb-soundfont
  libwmf-dev
  googletest libgtest-dev libbenchmark-dev
  poppler-utils xvfb xauth
  clang-format
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
