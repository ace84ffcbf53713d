#!/usr/bin/env bash
# Builds the browser version of the game into build-web/wasm/web (index.html, glowcare.js, .wasm,
# .data). SDL2 and Box2D for the browser come from scripts/web/libs.sh (built once, cached outside the
# tree); the art and sounds from a native content-only build, since their tools run on the host.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh "${GLOWCARE_WEB_DEPS:---web}"
# The machine's node is not Debian's: emscripten's JavaScript tools need Debian's module path.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 CCACHE_NOHASHDIR=1
jobs="${GLOWCARE_WEB_JOBS:-$(nproc)}"
prefix="$(GLOWCARE_WEB_JOBS="$jobs" scripts/web/libs.sh)"

cmake -S . -B build-web/host -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/host -j"$jobs" --target glowcare_content >/dev/null

emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DGLOWCARE_STB_DIR="$prefix/include/stb" \
    -DGLOWCARE_WEB_CONTENT="$PWD/build-web/host/content" >/dev/null
cmake --build build-web/wasm -j"$jobs" --target glowcare
