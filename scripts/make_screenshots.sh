#!/usr/bin/env bash
# Makes the README's screenshots into docs/ with the release game, each from
# a fresh data folder (the menu's after four levels won), at noon in Tehran so
# the rating panel stays away.
#     scripts/make_screenshots.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game="$root/build/release/src/vajeh"
shots="$root/docs/shots"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
clock=2026-12-23T12:00:00+03:30

shot() {  # shot NAME DATA SCENE [SCRIPT]
  local args=(--screenshot "$root/docs/$1.png" --scene "$3" --size 540x960 --data-dir "$data/$2"
    --clock "$clock")
  if [[ $# -ge 4 ]]; then args+=(--script "$shots/$4"); fi
  "$game" "${args[@]}" >/dev/null
}

shot level level 3
shot win win 1 ../win_level_1.vjs
shot wrong wrong 3 wrong_level_3.vjs
shot win-coins coins 2 win_level_2.vjs
shot last-level last 180 last_level.vjs
shot countdown countdown Menu countdown.vjs
# Four levels won, then the menu.
level=0
for answer in "آ ب" "م ا ه" "س ی ب" "ف ی ل"; do
  level=$((level + 1))
  printf 'tap-letter %s\n' $answer |
    "$game" --headless --scene "$level" --data-dir "$data/menu" --clock "$clock" --script - >/dev/null
done
shot menu menu Menu menu.vjs
shot levels menu Levels
shot swipe menu Levels swipe.vjs
shot largest_text largest 3 largest_text.vjs
shot focus_ring focus 3 focus_ring.vjs
shot high_contrast contrast 3 high_contrast.vjs
