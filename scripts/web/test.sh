#!/usr/bin/env bash
# The browser build, tested in a real browser: builds it, serves it on 127.0.0.1, plays it in
# headless Chromium (scripts/web/browser_test.js), then checks that the browser's menu and level 1
# look like what the native build draws. Pictures and frame times land in build-web/browser-test.
# GLOWCARE_NATIVE may name an already built native game (scripts/test.sh passes its own).
set -euo pipefail
cd "$(dirname "$0")/../.."
export CCACHE_NOHASHDIR=1
jobs="${GLOWCARE_WEB_JOBS:-$(nproc)}"
GLOWCARE_WEB_DEPS=--web-test scripts/web/build.sh

out=build-web/browser-test
rm -rf "$out"
mkdir -p "$out/native"

# playwright-core drives the installed Chromium; fetched from npm once into the cache folder.
playwright_version=1.66.1
playwright="${GLOWCARE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/glowcare-web}/playwright-core-$playwright_version"
if [ ! -f "$playwright/node_modules/playwright-core/package.json" ]; then
    mkdir -p "$playwright"
    npm install --prefix "$playwright" --no-audit --no-fund --silent "playwright-core@$playwright_version"
fi

python3 scripts/web/serve.py build-web/wasm/web --port 0 >"$out/server.txt" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$out/server.txt" ] && break; sleep 0.1; done
url="$(head -1 "$out/server.txt")"
[ -n "$url" ] || { echo "the web server did not start" >&2; exit 1; }
# A hard deadline: a page that deadlocks would otherwise hang the browser's close.
NODE_PATH="$playwright/node_modules" timeout 900 node scripts/web/browser_test.js "$url" "$out"

# The same moments drawn by the native build.
native="${GLOWCARE_NATIVE:-}"
if [ -z "$native" ]; then
    cmake --build build-web/host -j"$jobs" --target glowcare >/dev/null
    native=build-web/host/glowcare
fi
data="$(mktemp -d)"
(cd "$out/native" && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$OLDPWD/$native" --headless \
    --data-dir "$data" --script "$OLDPWD/scripts/web/native_shots.txt" >../native.log 2>&1) ||
    { cat "$out/native.log"; rm -rf "$data"; exit 1; }
rm -rf "$data"

# Same layout, small differences allowed (timer digits, animation phase, font rasterisation):
# compared at a quarter of the size, slightly blurred, by normalised root-mean-square difference.
limit=0.12
for shot in menu level1; do
    convert "$out/$shot.png" -resize 135x240\! -blur 0x1 "$out/$shot.small.png"
    convert "$out/native/$shot.png" -resize 135x240\! -blur 0x1 "$out/native/$shot.small.png"
    diff="$(compare -metric RMSE "$out/$shot.small.png" "$out/native/$shot.small.png" null: 2>&1 |
        sed -nE 's/.*\((.*)\).*/\1/p')" || true
    echo "browser test: $shot differs from the native picture by ${diff:-?} (limit $limit)"
    awk -v d="$diff" -v l="$limit" 'BEGIN { exit !(d != "" && d + 0 <= l + 0) }' ||
        { echo "browser test: the browser's $shot does not match the native build's" >&2; exit 1; }
done
echo "browser test: the browser build plays and draws like the native build"
