#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, skipping what is already there.
#   scripts/install-deps.sh             the desktop game and its tests
#   scripts/install-deps.sh --web       and the browser build (emscripten)
#   scripts/install-deps.sh --web-test  and the browser test (emscripten, headless Chromium)
# node and npm come with the machine: Debian's npm conflicts with them, so they are never listed.
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config git
  libsdl2-dev libstb-dev libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin fonts-quicksand fonts-dejavu-core clang-format-14 clang-14 libclang-rt-14-dev
  xvfb xauth xdotool imagemagick
)
web_packages=(emscripten dpkg-dev)
web_test_packages=(chromium)
case "${1:-}" in
  "") ;;
  --web) packages+=("${web_packages[@]}") ;;
  --web-test) packages+=("${web_packages[@]}" "${web_test_packages[@]}") ;;
  *) echo "usage: $0 [--web|--web-test]" >&2; exit 2 ;;
esac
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
