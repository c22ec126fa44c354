#!/usr/bin/env bash
# Makes `apt-get source` work: adds a deb-src entry for every Debian suite the
# machine already installs packages from, then refreshes apt's lists once.
# Quiet and quick when the entries are there.
set -euo pipefail

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
list=/etc/apt/sources.list.d/vajeh-deb-src.sources

if [[ ! -f $list ]]; then
  entries="$(
    # deb822 files: each stanza of Types: deb again as deb-src.
    for f in /etc/apt/sources.list.d/*.sources; do
      [[ -f $f && $f != "$list" ]] || continue
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/(^|\n)Types:[^\n]*deb-src/ {
             sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
    done
    # one-line files: "deb ..." lines again as "deb-src ...".
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [[ -f $f ]] || continue
      sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\(.*\)$/\1\2/p' "$f" |
        while read -r line; do
          [[ $line == *debian* ]] || continue
          uri_suite="${line#\[*\] }"
          set -- $uri_suite
          printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' "$1" "$2" "${*:3}"
        done
    done
  )"
  if [[ -z $entries ]]; then
    echo "deb-src: no Debian entries found in /etc/apt to add source entries for" >&2
    exit 1
  fi
  echo "deb-src: adding source entries ($list)"
  printf '%s\n' "$entries" | "${sudo_cmd[@]}" tee "$list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq >/dev/null
fi
