#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over our sources (src, tools,
# tests, bench), four files at a time; a few minutes, so ./test does not run
# it. Prints every finding and then their count per check; fails when there
# is any finding in the files it looked at.
#   scripts/tidy.sh               every file
#   scripts/tidy.sh FILE...       those files only (paths as from the root)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/setup.sh tidy
build="$root/build/tidy"
# clang's own view of the compile commands (the gcc build's flags are not
# all clang's); configuring is enough, nothing is built.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
fi
log="$build/tidy.log"
# run-clang-tidy takes regular expressions; each file is matched exactly.
patterns=()
for f in "${files[@]}"; do patterns+=("$(printf '%s' "$root/$f" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"); done
run-clang-tidy-14 -p "$build" -j 4 -quiet "${patterns[@]}" >"$log" 2>&1 || true

# One finding a line "file:line:col: warning: text [check]", once each
# (a header's finding comes back from every file that includes it).
# (run-clang-tidy colours its output; the colours go.)
findings="$(sed 's/\x1b\[[0-9;]*m//g' "$log" |
  grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): .*\[[a-z0-9.,-]+\]$' | sort -u || true)"
if [[ -z $findings ]]; then
  echo "tidy: ${#files[@]} files clean"
  exit 0
fi
echo "$findings" | sed "s|^$root/||"
echo
echo "tidy: findings per check (${#files[@]} files; the full output is in ${log#"$root"/}):"
echo "$findings" | grep -oE '\[[a-z0-9.,-]+\]$' | sort | uniq -c | sort -rn
exit 1
