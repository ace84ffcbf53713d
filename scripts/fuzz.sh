#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang++-14 with libFuzzer) and runs each one, seeded from
# the shipped files. The arguments go to every run; without any, each target runs for 30 seconds.
#   scripts/fuzz.sh                      # the bounded run of scripts/test.sh
#   scripts/fuzz.sh -runs=1000000        # the long run by hand
# A finding is written to build-fuzz/findings/TARGET-crash-... and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++-14 >/dev/null; then
    echo "fuzz: clang++-14 is not installed (scripts/install-deps.sh installs it); skipping"
    exit 0
fi
[ $# -eq 0 ] && set -- -max_total_time=30
export CCACHE_NOHASHDIR=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${FUZZ_JOBS:-$(nproc)}"

# Seeds: the files the game ships or its tests feed it, by target.
declare -A seeds=(
    [prefs]="fuzz/seeds/prefs"
    [progress_record]="fuzz/seeds/progress_record"
    [services_config]="tests/scenarios/*.services.json"
    [ads_settings]="fuzz/seeds/ads_settings"
    [scene_loader]="content/scenes/*.json content/templates tests/data/levels"
    [animation_clip]="content/anim"
    [automation_script]="tests/scenarios/*.txt"
)
out=build-fuzz
mkdir -p "$out/findings"
for target in prefs progress_record services_config ads_settings scene_loader animation_clip automation_script; do
    corpus="$out/corpus/$target"
    mkdir -p "$corpus"
    for file in $(find ${seeds[$target]} -type f); do cp "$file" "$corpus/seed-${file//\//_}"; done
    echo "== fuzz $target $*"
    log="$out/findings/$target.log"
    if ! "$out/fuzz/${target}_fuzz" "$@" -artifact_prefix="$out/findings/$target-" -print_final_stats=1 \
        "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz $target: FINDING (see $log)"
        exit 1
    fi
    grep -E "^stat::number_of_executed_units|^Done " "$log" | tr '\n' ' '
    echo
done
