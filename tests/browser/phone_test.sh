#!/usr/bin/env bash
# The browser build in Debian's Chromium as a phone: builds the page (./web),
# serves it on 127.0.0.1, and plays it with touches (phone_test.cjs).
#   tests/browser/phone_test.sh [SCREENSHOT.png]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
here="$root/tests/browser"
"$root/scripts/setup.sh" browser
"$root/web" --build-only

modules="$("$root/scripts/browser-modules.sh")"

# A free port of the loopback interface, then the page's own server on it.
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then break; fi
  sleep 0.1
done
NODE_PATH="$modules" node "$here/phone_test.cjs" "http://127.0.0.1:$port/" "${1:-}"
