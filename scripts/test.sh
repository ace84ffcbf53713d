#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, then runs the SDK and simulator tests once more under ThreadSanitizer, then tests
# the browser build in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export CCACHE_NOHASHDIR=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
jobs="$(nproc)"
# The configurations are the presets "asan" (build-test) and "tsan" (build-tsan) of CMakePresets.json.
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
# A virtual display lets the window tests open a real window; the rest run offscreen. The include
# rules and the format check run here too.
xvfb-run -a -s "-screen 0 540x960x24" ctest --preset asan -j"$jobs"
# Kill soak: 100 SIGKILLs of the game while it saves; the store must read back holding every flushed
# change. README: "The player's data".
scripts/kill-soak.sh 100 build-test
# The SDK and simulator tests again, under ThreadSanitizer alone: their code meets the ad and service
# libraries' threads. This tree builds the libraries those tests link and no content.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs"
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

# ---- Fuzzing (a separate clang tree, preset "fuzz"): each parser of outside or authored data for
# about 30 seconds, seeded from the shipped files. A finding fails the run.
scripts/fuzz.sh -max_total_time=30
