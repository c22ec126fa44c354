#!/usr/bin/env bash
# The page's figures for the README: builds the page, then measures its first
# frame and idle CPU against a bare page (page_figures.cjs) and its size
# compressed.
#   bench/web/run.sh [PAIRS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$root/scripts/setup.sh" browser
"$root/web" --build-only
modules="$("$root/scripts/browser-modules.sh")"
total=0
for f in vajeh.wasm vajeh.data vajeh.js index.html; do
  size=$(gzip -9c "$root/build/web/$f" | wc -c)
  total=$((total + size))
  echo "$f: $(stat -c %s "$root/build/web/$f") bytes, $size gzip -9"
done
echo "the page compressed: $total bytes"
NODE_PATH="$modules" node "$root/bench/web/page_figures.cjs" "${1:-10}"
