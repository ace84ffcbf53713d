#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_NOHASHDIR=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
jobs="$(nproc)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWCARE_TESTS=ON -DGLOWCARE_BENCH=ON -DGLOWCARE_SANITIZE=ON >/dev/null
cmake --build build-test -j"$jobs"
# A virtual display lets the window tests open a real window; the rest run offscreen.
xvfb-run -a -s "-screen 0 540x960x24" ctest --test-dir build-test --output-on-failure -j"$jobs"
