#!/usr/bin/env bash
# Builds the browser version of the game and serves it on 127.0.0.1; open the printed address in a
# browser and play with the mouse or a finger. Options: --port N (default 8080; 0 picks a free one).
set -euo pipefail
cd "$(dirname "$0")/.."
port=8080
if [ "${1:-}" = "--port" ]; then port="$2"; fi
scripts/web/build.sh
echo "serving the game (Ctrl-C stops):"
exec python3 scripts/web/serve.py build-web/wasm/web --port "$port"
