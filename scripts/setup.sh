#!/usr/bin/env bash
# Brings a fresh Debian 12 machine up to what Vajeh needs to build, test and
# play: system packages through apt-get and the Vazirmatn font from the npm
# registry. Quiet and quick when everything is already there.
#   scripts/setup.sh          what ./play and ./test need
#   scripts/setup.sh web      also Emscripten and the tools that fetch Debian sources
#   scripts/setup.sh browser  also Chromium, for the browser test
#   scripts/setup.sh bench    also Xvfb and a session bus, for the window benchmarks
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  # the function-size check of ./test (scripts/check-function-size.py)
  clang-tidy-14
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev nlohmann-json3-dev libutf8proc-dev libpng-dev
  libsdl2-dev libsdl2-mixer-dev
  libharfbuzz-dev libfribidi-dev libfreetype-dev libpng-dev
  libespeak-ng-dev espeak-ng-data
  fonts-noto-core fonts-noto-color-emoji
  python3-pil
  # clang with its libFuzzer runtime, for the fuzz runs of ./test
  clang-14 libclang-rt-14-dev
)
for group in "$@"; do
  case "$group" in
    # fonttools cuts the page's fonts to the glyphs the game's texts use.
    web) packages+=(emscripten dpkg-dev xz-utils fonttools) ;;
    browser) packages+=(chromium) ;;
    deb) packages+=(dpkg-dev) ;;
    bench) packages+=(xvfb dbus-daemon) ;;
    *) echo "setup: unknown group $group (web, browser, deb, bench)" >&2 && exit 2 ;;
  esac
done
# The font comes through npm; a machine whose Node.js is not Debian's already
# has its own npm, which Debian's npm package would conflict with.
if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600 >/dev/null
  "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}" >/dev/null
fi

# The game's font: Vazirmatn (SIL Open Font License), from the npm registry.
fonts="$root/third_party/fonts"
font_version="33.0.3"
if [[ ! -f "$fonts/Vazirmatn-Regular.ttf" || ! -f "$fonts/Vazirmatn-Bold.ttf" ]]; then
  echo "setup: fetching the Vazirmatn font ($font_version) from the npm registry"
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  (cd "$tmp" && npm pack "vazirmatn@$font_version" --silent >/dev/null)
  tar -xzf "$tmp"/vazirmatn-*.tgz -C "$tmp" package/fonts/ttf/Vazirmatn-Regular.ttf \
    package/fonts/ttf/Vazirmatn-Bold.ttf package/OFL.txt 2>/dev/null ||
    tar -xzf "$tmp"/vazirmatn-*.tgz -C "$tmp"
  mkdir -p "$fonts"
  cp "$tmp/package/fonts/ttf/Vazirmatn-Regular.ttf" "$tmp/package/fonts/ttf/Vazirmatn-Bold.ttf" "$fonts/"
  if [[ -f "$tmp/package/OFL.txt" ]]; then cp "$tmp/package/OFL.txt" "$fonts/Vazirmatn-OFL.txt"; fi
fi
