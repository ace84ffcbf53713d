#!/usr/bin/env bash
# Fails when a source file includes a header its folder must not depend on. The rules are listed in
# CONVENTIONS.md ("Layout and layers"); keep the two in step.
# usage: include_rules.sh SOURCE_ROOT
set -uo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root" || exit 2

# folder: folders it must not include (a folder's rule covers every file below it)
rules=(
  "engine: game monetization services app autoplay"
  "engine/core: engine/anim engine/audio engine/automation engine/curl engine/data engine/input engine/physics engine/platform engine/render engine/scratch engine/tween engine/ui"
  "monetization: game services app autoplay"
  "services: game app autoplay"
  "game: services app autoplay"
  "game/data: game/shell game/level game/tools game/sorting"
  "game/shell: game/level game/tools game/sorting"
  "game/level: game/tools game/sorting"
  "game/tools: game/sorting"
  "game/sorting: game/tools"
  "autoplay: services app"
)

status=0
for rule in "${rules[@]}"; do
  folder="${rule%%:*}"
  forbidden="${rule#*: }"
  [ -d "$folder" ] || continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(echo "$forbidden" | tr ' ' '|'))/"
  if hits=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "$folder"); then
    echo "$folder must not include $forbidden:"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
done
[ $status -eq 0 ] && echo "include rules hold"
exit $status
