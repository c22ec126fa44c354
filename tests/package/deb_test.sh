#!/usr/bin/env bash
# The Linux package as a player gets it: checks what it holds and what it
# asks for, installs it with apt into a throwaway copy of this machine's root
# (an overlay that goes when the test ends), starts the installed game there
# headless from another folder and wins level 1 with the pack and saves it
# should use: the content beside the installed program, the saves in the XDG
# data folder. Run as root (apt and the overlay need it).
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

# What it holds: one program, stripped, and its files where it looks for them.
dpkg -x "$deb" "$tmp/unpacked"
for file in usr/games/vajeh usr/share/vajeh/content/levels.json \
  usr/share/vajeh/fonts/Vazirmatn-Regular.ttf usr/share/vajeh/fonts/Vazirmatn-Bold.ttf \
  usr/share/applications/ir.vajeh.game.desktop usr/share/metainfo/ir.vajeh.game.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/ir.vajeh.game.svg; do
  [[ -e $tmp/unpacked/$file ]] || fail "the package lacks /$file"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$tmp/unpacked/usr/share/applications/ir.vajeh.game.desktop"
fi
programs="$(find "$tmp/unpacked" -type f -exec sh -c 'readelf -h "$1" >/dev/null 2>&1' _ {} \; -print)"
[[ $programs == "$tmp/unpacked/usr/games/vajeh" ]] || fail "the package holds other programs: $programs"
! readelf -S "$programs" | grep -q "\.symtab" || fail "the program is not stripped"
# Only what the libraries make public: the window reaches X through SDL
# alone, and no name of Xlib's private ones (_X...) is taken.
! readelf -d "$programs" | grep -q "NEEDED.*libX11" || fail "the program links libX11 itself"
private="$(nm -D --undefined-only "$programs" | awk '{print $2}' | grep -E '^_X' || true)"
[[ -z $private ]] || fail "the program takes private symbols: $private"
depends="$(dpkg-deb -f "$deb" Depends)"
[[ $depends != *private* ]] || fail "the package depends on a private library: $depends"
# Every library the program links is asked for, as dpkg-shlibdeps finds them.
mkdir -p "$tmp/shlibs/debian"
printf 'Source: vajeh\n\nPackage: vajeh\nArchitecture: any\n' >"$tmp/shlibs/debian/control"
(cd "$tmp/shlibs" && dpkg-shlibdeps -O "$programs" 2>/dev/null) | sed -n 's/^shlibs:Depends=//p' |
  tr ',' '\n' | sed 's/^ *//; s/ .*//' | while read -r library; do
  [[ -z $library || ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "the package does not depend on $library (it has: $depends)"
done

# Installed with apt in a throwaway root: the dependencies must resolve from
# Debian's archive, as on a player's machine.
cp "$deb" "$tmp/vajeh.deb"
cat >"$tmp/in-root.sh" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive PATH=/usr/local/bin:/usr/bin:/bin:/usr/games
apt-get install -y -q --no-install-recommends /tmp/vajeh-deb/vajeh.deb >/tmp/vajeh-deb/apt.log 2>&1 ||
  { cat /tmp/vajeh-deb/apt.log >&2; exit 3; }
dpkg -s vajeh | grep -q "^Status: install ok installed"
mkdir -p /tmp/vajeh-deb/elsewhere /tmp/vajeh-deb/home
cd /tmp/vajeh-deb/elsewhere
# The win of level 1, then the coins and the unlock as the save keeps them.
HOME=/tmp/vajeh-deb/home XDG_DATA_HOME=/tmp/vajeh-deb/xdg SDL_AUDIODRIVER=dummy \
  vajeh --headless --scene 1 --script - <<SCRIPT
expect log "Content: /usr/share/vajeh/content"
tap-letter آ
tap-letter ب
expect log "WIN 🎉"
expect active WinPanel true
expect label CoinWallet/CoinText "510"
expect pref HighestUnlockedLevel 2
SCRIPT
grep -q "HighestUnlockedLevel" /tmp/vajeh-deb/xdg/vajeh/prefs.txt
[[ -z $(ls -A /tmp/vajeh-deb/elsewhere) ]]
INSIDE
mkdir -p "$tmp/overlay"
PATH=/usr/sbin:/usr/bin:/sbin:/bin unshare --mount bash -euo pipefail -c '
  o=$1 tmp=$2
  mount --make-rprivate /
  mount -t tmpfs tmpfs "$o"
  mkdir "$o/upper" "$o/work" "$o/root"
  mount -t overlay overlay -o lowerdir=/,upperdir="$o/upper",workdir="$o/work" "$o/root"
  mount --rbind /dev "$o/root/dev"
  mount -t proc proc "$o/root/proc"
  mount -t sysfs sysfs "$o/root/sys"
  mkdir -p "$o/root/tmp/vajeh-deb"
  cp "$tmp/vajeh.deb" "$tmp/in-root.sh" "$o/root/tmp/vajeh-deb/"
  chroot "$o/root" bash /tmp/vajeh-deb/in-root.sh
' _ "$tmp/overlay" "$tmp" || fail "the package did not install with apt, or its game did not win level 1"
echo "deb test: $(basename "$deb") installed with apt in a throwaway root, level 1 won"
