#!/bin/sh
# The program refuses to start, in one line on standard error and with a
# non-zero exit, when its data folder cannot serve or its script is no file.
#   tests/app/start_refusals.sh VAJEH CONTENT_DIR
set -u
vajeh="$1"
content="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failed=0

# refused "what" "expected text" args...
refused() {
  what="$1"
  expected="$2"
  shift 2
  if "$@" >"$tmp/out" 2>"$tmp/err"; then
    echo "start refusals: $what: started (exit 0)" >&2
    failed=1
  elif ! grep -q -- "$expected" "$tmp/err"; then
    echo "start refusals: $what: no \"$expected\" in:" >&2
    cat "$tmp/err" >&2
    failed=1
  fi
}

play() { "$vajeh" --headless --content-dir "$content" "$@"; }

mkdir "$tmp/saves"
refused "second game on one folder" "is in use by another game" \
  flock "$tmp/saves/vajeh.lock" "$vajeh" --headless --content-dir "$content" --data-dir "$tmp/saves"
if [ "$(wc -l <"$tmp/err")" -ne 1 ]; then
  echo "start refusals: the folder in use takes more than one line" >&2
  failed=1
fi
touch "$tmp/file"
refused "data folder a regular file" "is not a folder" play --data-dir "$tmp/file"
refused "data folder under /proc" "cannot be made" play --data-dir /proc/vajeh-test
refused "empty data folder" "not an empty path" play --data-dir ""
mkdir "$tmp/scripts"
refused "script a folder" "is a folder" play --data-dir "$tmp/saves" --script "$tmp/scripts"
refused "script missing" "cannot read script" play --data-dir "$tmp/saves" --script "$tmp/none.vjs"
# And with nothing in the way the same folder serves.
play --data-dir "$tmp/saves" || { echo "start refusals: a free folder did not start" >&2; failed=1; }
exit "$failed"
