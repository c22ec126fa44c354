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

# Paths the system cannot follow: one line naming the folder and why, exit 1,
# in the window as headless (not an abort).
# refused_path "what" "expected text" DIR [VAR=value...], run through $runner.
runner=""
refused_path() {
  what="$1"
  expected="$2"
  dir="$3"
  shift 3
  for mode in --headless --exit-after-first-frame; do
    env "$@" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy $runner \
      "$vajeh" "$mode" --content-dir "$content" ${dir:+--data-dir "$dir"} >"$tmp/out" 2>"$tmp/err"
    status=$?
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$tmp/err")" -ne 1 ] ||
      ! grep -q -- "$expected" "$tmp/err"; then
      echo "start refusals: $what ($mode): exit $status, wanted 1 and one line with \"$expected\":" >&2
      cut -c1-300 "$tmp/err" >&2
      failed=1
    fi
  done
}
ln -s "$tmp/loop-b" "$tmp/loop-a"
ln -s "$tmp/loop-a" "$tmp/loop-b"
refused_path "a loop of symbolic links" "loop-a/saves cannot be made: Too many levels" "$tmp/loop-a/saves"
long_name="$(printf '%0300d' 0)"
refused_path "a name over 255 bytes" "$long_name cannot be made: File name too long" "$tmp/$long_name"
deep="$tmp"
while [ "${#deep}" -le 4200 ]; do deep="$deep/$(printf '%0200d' 0)"; done
refused_path "a path over 4 KB" "cannot be made: File name too long" "$deep"
# Unreadable folders on the way: root reads anything, so root plays this as
# nobody.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  runner="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
if [ "$(id -u)" -ne 0 ] || [ -n "$runner" ]; then
  mkdir -p "$tmp/shut/inner" "$tmp/home"
  chmod 000 "$tmp/shut" "$tmp/home"
  chmod 755 "$tmp"
  refused_path "an unreadable parent" "shut/inner/saves cannot be made: Permission denied" \
    "$tmp/shut/inner/saves"
  refused_path "the default folder under an unreadable HOME" "home/.local/share/vajeh cannot be made: Permission denied" \
    "" HOME="$tmp/home" XDG_DATA_HOME=
  chmod 755 "$tmp/shut" "$tmp/home"
  runner=""
fi
mkdir "$tmp/scripts"
refused "script a folder" "is a folder" play --data-dir "$tmp/saves" --script "$tmp/scripts"
refused "script missing" "cannot read script" play --data-dir "$tmp/saves" --script "$tmp/none.vjs"
# And with nothing in the way the same folder serves.
play --data-dir "$tmp/saves" || { echo "start refusals: a free folder did not start" >&2; failed=1; }
exit "$failed"
