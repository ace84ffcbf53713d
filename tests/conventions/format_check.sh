#!/usr/bin/env bash
# Fails when a C++ file of ours differs from what clang-format-14 makes of it with the project's
# .clang-format. Fix with: clang-format-14 -i FILE
# usage: format_check.sh SOURCE_ROOT
set -uo pipefail
root="${1:-$(dirname "$0")/../..}"
cd "$root" || exit 2
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is missing (scripts/install-deps.sh installs it)"
  exit 1
fi
log="$(mktemp)"
mapfile -t files < <(find app autoplay bench engine game monetization scripts services tests \
  -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
if ! "$formatter" --dry-run --Werror "${files[@]}" 2>"$log"; then
  grep -E '^[^ ].*: (error|warning):' "$log" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  rm -f "$log"
  exit 1
fi
rm -f "$log"
echo "${#files[@]} files formatted"
