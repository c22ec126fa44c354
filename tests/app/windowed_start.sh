#!/bin/sh
# The game in a window (SDL's dummy video driver, with nothing to show it
# on) opens, shows its first frame and ends, its log beside the saves and
# its console quiet (--verbose prints every line); and
# the same starts fail as they fail headless, from the window's side too.
#   tests/app/windowed_start.sh VAJEH CONTENT_DIR
set -u
vajeh="$1"
content="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
fail() {
  echo "windowed start: $*" >&2
  failed=1
}
window() { "$vajeh" --content-dir "$content" --exit-after-first-frame "$@"; }

for scene in Menu Levels 1; do
  if ! window --scene "$scene" --data-dir "$tmp/saves" >"$tmp/out" 2>"$tmp/err"; then
    fail "$scene did not start:"
    cat "$tmp/err" >&2
  elif [ -s "$tmp/err" ]; then
    # Nothing here asks the player to act: the lines are for vajeh.log.
    fail "$scene spoke on the console:"
    cat "$tmp/err" >&2
  fi
done
grep -q "sceneNumber = 1" "$tmp/saves/vajeh.log" ||
  fail "the level select's lines are not in the log"
window --scene Levels --data-dir "$tmp/saves" --verbose >/dev/null 2>"$tmp/err"
grep -q "sceneNumber = 1" "$tmp/err" ||
  fail "--verbose did not print every line"
grep -q "Content: $content" "$tmp/saves/vajeh.log" || fail "no log of the start beside the saves"

window --scene Nowhere --data-dir "$tmp/saves" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] || fail "an unknown scene did not end with 2"
grep -q "no scene Nowhere" "$tmp/err" || fail "an unknown scene was not named"

SDL_VIDEODRIVER=none-such window --data-dir "$tmp/saves" >/dev/null 2>"$tmp/err"
[ $? -eq 1 ] || fail "no window did not end with 1"
grep -q "Window: cannot start video" "$tmp/err" || fail "no window did not say why"
grep -q "Window: cannot start video" "$tmp/saves/vajeh.log" || fail "no window is not in the log"
exit "$failed"
