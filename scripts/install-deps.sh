#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, skipping what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libsdl2-dev libstb-dev libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin fonts-quicksand fonts-dejavu-core clang-format-14 clang-14 libclang-rt-14-dev
  xvfb xauth xdotool imagemagick
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
