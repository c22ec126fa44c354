#!/usr/bin/env bash
# Installs the browser test's npm packages (puppeteer-core, pngjs; pinned by
# tests/browser/package-lock.json) once per lock file into the web cache,
# outside the clone, and prints their node_modules folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
here="$root/tests/browser"
cache="${VAJEH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vajeh-web}"
modules="$cache/browser-test-$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-16)"
if [[ ! -f $modules/.installed ]]; then
  echo "browser test: installing its npm packages into $modules" >&2
  rm -rf "$modules" && mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --silent --no-audit --no-fund --ignore-scripts >/dev/null)
  touch "$modules/.installed"
fi
echo "$modules/node_modules"
