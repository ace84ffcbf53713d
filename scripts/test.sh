#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, then runs the SDK and simulator tests once more under ThreadSanitizer, then tests
# the browser build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_NOHASHDIR=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
jobs="$(nproc)"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOWCARE_TESTS=ON -DGLOWCARE_BENCH=ON -DGLOWCARE_SANITIZE=ON >/dev/null
cmake --build build-test -j"$jobs"
# A virtual display lets the window tests open a real window; the rest run offscreen.
xvfb-run -a -s "-screen 0 540x960x24" ctest --test-dir build-test --output-on-failure -j"$jobs"
# The SDK and simulator tests again, under ThreadSanitizer alone: their code meets the ad and service
# libraries' threads.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOWCARE_TESTS=ON -DGLOWCARE_TSAN=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target glowcare_tsan_tests
# Some kernels randomise addresses more widely than this ThreadSanitizer runtime can map around; it
# then stops before any test with "unexpected memory mapping". Such a machine runs it without
# address randomisation.
tsan_log="build-tsan/tsan-run.log"
if ! TSAN_OPTIONS="halt_on_error=1" build-tsan/tests/glowcare_tsan_tests 2>&1 | tee "$tsan_log"; then
    grep -q "unexpected memory mapping" "$tsan_log" || exit 1
    TSAN_OPTIONS="halt_on_error=1" setarch "$(uname -m)" -R build-tsan/tests/glowcare_tsan_tests
fi
# The browser build in headless Chromium, and its pictures against this build's.
GLOWCARE_NATIVE=build-test/glowcare scripts/web/test.sh
