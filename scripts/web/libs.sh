#!/usr/bin/env bash
# Builds SDL2 and Box2D for the browser from Debian's own source packages, once, into a cache folder
# outside the tree keyed by their versions and emscripten's, together with the header-only libraries
# (nlohmann-json, stb) copied from the machine. Later builds reuse the folder. Prints its path.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3

version() { dpkg-query -W -f='${source:Version}' "$1"; }
key="sdl2-$(version libsdl2-dev)_box2d-$(version libbox2d-dev)_emscripten-$(version emscripten)"
cache="${GLOWCARE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/glowcare-web}"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
jobs="${GLOWCARE_WEB_JOBS:-$(nproc)}"
work="$(mktemp -d "$cache.work.XXXXXX" 2>/dev/null || { mkdir -p "$cache" && mktemp -d "$cache.work.XXXXXX"; })"
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"

# Source lines: the machine's own deb822 entries again as deb-src, in place only while fetching.
fetch_sources() {
    local list=/etc/apt/sources.list.d/glowcare-web-src.sources tmp found=0
    tmp="$(mktemp)"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && [ "$f" != "$list" ] || continue
        sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$tmp"
        printf '\n' >>"$tmp"
        found=1
    done
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$tmp.list" || true
    fi
    if [ "$found" -eq 0 ] && [ ! -s "$tmp.list" ]; then
        echo "no apt sources to derive source entries from" >&2
        exit 1
    fi
    chmod 644 "$tmp" "$tmp.list" 2>/dev/null || true
    [ "$found" -eq 1 ] && $sudo mv "$tmp" "$list" || rm -f "$tmp"
    [ -s "$tmp.list" ] && $sudo mv "$tmp.list" "${list%.sources}.list" || rm -f "$tmp.list"
    cleanup_sources() {
        $sudo rm -f "$list" "${list%.sources}.list"
        $sudo apt-get update -qq || true
    }
    trap 'cleanup_sources; rm -rf "$work"' EXIT
    $sudo apt-get update -qq
    (cd "$work" && apt-get source -qq libsdl2 box2d >/dev/null 2>&1)
    cleanup_sources
    trap 'rm -rf "$work"' EXIT
}
fetch_sources

sdl_src="$(find "$work" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)"
box2d_src="$(find "$work" -maxdepth 1 -type d -name 'box2d-*' | head -1)"
[ -n "$sdl_src" ] && [ -n "$box2d_src" ] || { echo "the SDL2 or Box2D sources did not unpack" >&2; exit 1; }

echo "building SDL2 for the browser (its configure step takes a few minutes)" >&2
emcmake cmake -S "$sdl_src" -B "$work/sdl-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF \
    -DSDL_PTHREADS=OFF >"$work/sdl-configure.log" 2>&1 || { tail -30 "$work/sdl-configure.log" >&2; exit 1; }
cmake --build "$work/sdl-build" -j"$jobs" >"$work/sdl-build.log" 2>&1 || { tail -30 "$work/sdl-build.log" >&2; exit 1; }
cmake --install "$work/sdl-build" >/dev/null

echo "building Box2D for the browser" >&2
emcmake cmake -S "$box2d_src" -B "$work/box2d-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF >"$work/box2d-configure.log" 2>&1 || { tail -30 "$work/box2d-configure.log" >&2; exit 1; }
cmake --build "$work/box2d-build" -j"$jobs" >"$work/box2d-build.log" 2>&1 || { tail -30 "$work/box2d-build.log" >&2; exit 1; }
cmake --install "$work/box2d-build" >/dev/null

# Header-only libraries: copied, so /usr/include itself never reaches the browser build.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/include/stb "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
touch "$prefix/.complete"
echo "$prefix"
