#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: bugprone-*, performance-*, function size) over
# the game's sources with the debug build's compile commands. Slow, so not
# part of ./test. Pass files or folders to check only those:
#   scripts/tidy.sh src/scenes
# Exits non-zero when clang-tidy reports anything.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if ! command -v run-clang-tidy >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get install -y -qq clang-tidy >/dev/null
fi
[ -f build/debug/compile_commands.json ] || cmake --preset debug >/dev/null
# The generated headers the sources include must exist.
cmake --build --preset debug --target vajeh >/dev/null
paths=("$@")
[ ${#paths[@]} -gt 0 ] || paths=(src tools)
# run-clang-tidy matches file names against regular expressions.
filter=$(printf '%s|' "${paths[@]}")
filter="$(pwd)/(${filter%|})/"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
run-clang-tidy -quiet -p build/debug -j "$(nproc)" "$filter" 2>/dev/null |
  sed 's/\x1b\[[0-9;]*m//g' >"$out" || true
if grep -E '(warning|error):' "$out" >/dev/null; then
  grep -E -A3 '(warning|error):' "$out"
  echo "clang-tidy: $(grep -cE '(warning|error):' "$out") findings" >&2
  exit 1
fi
echo "clang-tidy: clean"
