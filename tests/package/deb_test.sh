#!/usr/bin/env bash
# The Linux package as a player gets it: unpacks vajeh_*.deb into a fresh root,
# starts the unpacked game headless from another folder and wins level 1 with
# the pack and saves it should use: the content beside the unpacked program,
# the saves in the XDG data folder.
#   tests/package/deb_test.sh [PACKAGE.deb]   (default: build it, scripts/package.sh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
deb="${1:-$("$root/scripts/package.sh" | tail -1)}"
deb="$(realpath "$deb")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "deb test: $*" >&2
  exit 1
}

dpkg -x "$deb" "$tmp/root"
for file in usr/games/vajeh usr/libexec/vajeh/vajeh-compose-cache usr/share/vajeh/content/levels.json \
  usr/share/vajeh/fonts/Vazirmatn-Regular.ttf usr/share/vajeh/fonts/Vazirmatn-Bold.ttf \
  usr/share/applications/ir.vajeh.game.desktop usr/share/metainfo/ir.vajeh.game.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/ir.vajeh.game.svg; do
  [[ -e $tmp/root/$file ]] || fail "the package lacks /$file"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/root/usr/share/applications/ir.vajeh.game.desktop"
fi

content="$(realpath "$tmp/root/usr/share/vajeh/content")"
mkdir -p "$tmp/elsewhere" "$tmp/home"
cd "$tmp/elsewhere"
# The win of level 1, then the coins and the unlock as the save keeps them.
HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" SDL_AUDIODRIVER=dummy \
  "$tmp/root/usr/games/vajeh" --headless --scene 1 --script - <<SCRIPT || fail "level 1 was not won"
expect log "Content: $content"
tap-letter آ
tap-letter ب
expect log "WIN 🎉"
expect active WinPanel true
expect label CoinWallet/CoinText "510"
expect pref HighestUnlockedLevel 2
SCRIPT
[[ -s $tmp/xdg/vajeh/prefs.txt ]] || fail "no saves in the XDG data folder ($tmp/xdg/vajeh)"
grep -q "HighestUnlockedLevel" "$tmp/xdg/vajeh/prefs.txt" || fail "the save lacks the unlocked level"
[[ -z $(ls -A "$tmp/elsewhere") ]] || fail "the game wrote into the folder it was started from"
echo "deb test: $(basename "$deb") unpacked, level 1 won from $tmp/elsewhere"
