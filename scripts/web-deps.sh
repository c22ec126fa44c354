#!/usr/bin/env bash
# Builds the libraries of the web build with Debian's Emscripten from Debian's
# own source packages (Emscripten's port downloads cannot work here) into a
# cache folder outside the clone, one folder per set of versions, so a second
# build is quick. Prints the prefix (include/, lib/, lib/pkgconfig/) on the
# last line of standard output; progress goes to standard error.
#
#   scripts/web-deps.sh            build what is missing, print the prefix
#   VAJEH_WEB_CACHE=DIR            cache folder (default ~/.cache/vajeh-web)
#   JOBS=N                         parallel compile jobs (default: every core)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
say() { echo "web-deps: $*" >&2; }

"$root/scripts/setup.sh" web >&2
"$root/scripts/deb-src.sh" >&2
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"

jobs="${JOBS:-$(nproc)}"
cache="${VAJEH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vajeh-web}"
mkdir -p "$cache/downloads"

# Debian source package names, in build order.
sources=(zlib libpng1.6 freetype harfbuzz fribidi utf8proc nettle libsdl2 libsdl2-image libsdl2-mixer)

# The newest version of a source package whose files the mirror really has
# (a security update can be listed before its files reach the mirror).
candidate_versions() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -u |
    while read -r v; do echo "$v"; done | {
    mapfile -t vs
    # Newest first, by Debian's own ordering.
    for ((i = 0; i < ${#vs[@]}; i++)); do
      for ((j = i + 1; j < ${#vs[@]}; j++)); do
        if dpkg --compare-versions "${vs[j]}" gt "${vs[i]}"; then
          t="${vs[i]}" vs[i]="${vs[j]}" vs[j]="$t"
        fi
      done
    done
    printf '%s\n' "${vs[@]}"
  }
}

# Downloads and unpacks one source package into downloads/<name>-<version>/
# (once) and prints "<name> <version> <folder>".
fetch() {
  local name="$1" version dir
  local -a versions
  mapfile -t versions < <(candidate_versions "$name")
  # A version fetched before serves without asking the mirror again.
  for version in "${versions[@]}"; do
    dir="$cache/downloads/$name=$version"
    if [[ -n $version && -f $dir/.unpacked ]]; then
      echo "$name $version $(cat "$dir/.unpacked")"
      return 0
    fi
  done
  for version in "${versions[@]}"; do
    [[ -n $version ]] || continue
    dir="$cache/downloads/$name=$version"
    if [[ -f $dir/.unpacked ]]; then
      echo "$name $version $(cat "$dir/.unpacked")"
      return 0
    fi
    rm -rf "$dir" && mkdir -p "$dir"
    if (cd "$dir" && apt-get source -qq -o APT::Sandbox::User=root "$name=$version" \
      >log.txt 2>&1); then
      local unpacked
      unpacked="$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1)"
      echo "$unpacked" >"$dir/.unpacked"
      echo "$name $version $unpacked"
      return 0
    fi
    say "$name $version is not on the mirror, trying an older version"
    rm -rf "$dir"
  done
  say "cannot download the source package $name (is there a deb-src entry?)"
  return 1
}

say "fetching Debian source packages"
declare -A version folder
for name in "${sources[@]}"; do
  read -r _ v d < <(fetch "$name")
  version[$name]="$v"
  folder[$name]="$d"
done

# The prefix is keyed by the compiler, every version and the recipes' revision
# (raise it when a recipe below changes what gets built).
recipes=3
key="$({
  emcc --version 2>/dev/null | sed -n 1p
  for name in "${sources[@]}"; do echo "$name ${version[$name]}"; done
  echo "recipes $recipes"
} | sha256sum | cut -c1-16)"
prefix="$cache/deps-$key"
if [[ -f $prefix/.complete ]]; then
  say "libraries ready in $prefix"
  echo "$prefix"
  exit 0
fi

# A build cut off half way resumes after the last library it finished.
rm -rf "$cache/work"
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$cache/work"
work="$cache/work"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
# Built for size: every byte of these is downloaded before the first frame.
export CFLAGS="-Oz" CXXFLAGS="-Oz"
started=$SECONDS
step=0

# Runs a build step with its output in a log, which is shown when it fails.
run() {
  local log="$1"
  shift
  if ! "$@" >>"$log" 2>&1; then
    say "failed: $* (the last lines of $log follow)"
    tail -40 "$log" >&2
    exit 1
  fi
}

# Copies a source tree to a fresh work folder (the downloads stay pristine).
workdir() {
  rm -rf "${work:?}/$1"
  cp -a "${folder[$1]}" "$work/$1"
  echo "$work/$1"
}

# begin NAME: false (skip the recipe) when NAME is already in the prefix.
begin() {
  step=$((step + 1))
  if [[ -f $prefix/.built-$1 ]]; then
    say "[$step/${#sources[@]}] $1 ${version[$1]} already built"
    return 1
  fi
  say "[$step/${#sources[@]}] $1 ${version[$1]} ($((SECONDS - started)) s so far)"
}
done_with() { touch "$prefix/.built-$1"; }

cmake_build() {
  local name="$1" src="$2"
  shift 2
  local log="$work/$name.log"
  run "$log" emcmake cmake -S "$src" -B "$work/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  run "$log" cmake --build "$work/$name-build" -j "$jobs"
  run "$log" cmake --install "$work/$name-build"
}

# SDL2_image's and SDL2_mixer's CMake install no pkg-config file for
# Emscripten; the game finds them through one.
write_pc() {
  local name="$1" version="$2" requires="$3"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for Emscripten
Version: $version
Requires: sdl2
Requires.private: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
PC
}

if begin zlib; then
  src="$(workdir zlib)"
  log="$work/zlib.log"
  # Its own configure: Debian's tree lacks the Windows files its CMake lists.
  (cd "$src" && run "$log" emconfigure ./configure --static --prefix="$prefix")
  run "$log" emmake make -C "$src" -j "$jobs" libz.a
  run "$log" emmake make -C "$src" install
  done_with zlib
fi

if begin libpng1.6; then
  src="$(workdir libpng1.6)"
  cmake_build libpng "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$prefix" -DM_LIBRARY="" -DSKIP_INSTALL_PROGRAMS=ON
  done_with libpng1.6
fi

if begin freetype; then
  src="$(workdir freetype)"
  # Only what the game's TrueType fonts need, drawn unhinted: the other font
  # formats' drivers, the other renderers and the hinting interpreter stay out.
  cat >"$src/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  sed -i 's|^#define TT_CONFIG_OPTION_BYTECODE_INTERPRETER|/* no hinting interpreter */|; s|^#define TT_CONFIG_OPTION_GX_VAR_SUPPORT|/* no variable fonts */|' \
    "$src/include/freetype/config/ftoption.h"
  cmake_build freetype "$src" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
  done_with freetype
fi

if begin harfbuzz; then
  src="$(workdir harfbuzz)"
  # Shaping only, of static OpenType fonts: what HarfBuzz calls its lean
  # build, less its file opening (the game opens its fonts through it).
  lean=(DISABLE_DEPRECATED NDEBUG NO_ATEXIT NO_BUFFER_MESSAGE NO_BUFFER_SERIALIZE NO_BUFFER_VERIFY
    NO_BITMAP NO_CFF NO_COLOR NO_DRAW NO_ERRNO NO_FACE_COLLECT_UNICODES NO_GETENV NO_HINTING
    NO_LANGUAGE_LONG NO_LANGUAGE_PRIVATE_SUBTAG NO_LAYOUT_FEATURE_PARAMS NO_LAYOUT_COLLECT_GLYPHS
    NO_LAYOUT_RARELY_USED NO_LAYOUT_UNUSED NO_MATH NO_META NO_METRICS NO_NAME NO_SETLOCALE
    NO_OT_FONT_GLYPH_NAMES NO_OT_SHAPE_FRACTIONS NO_STYLE NO_SUBSET_LAYOUT NO_VERTICAL NO_VAR
    NO_AAT NO_AAT_SHAPE NO_OT_SHAPER_ARABIC_FALLBACK NO_OT_SHAPER_HEBREW_FALLBACK
    NO_OT_SHAPER_THAI_FALLBACK NO_OT_SHAPER_MYANMAR_ZAWGYI NO_OT_SHAPER_VOWEL_CONSTRAINTS)
  CXXFLAGS="$CXXFLAGS ${lean[*]/#/-DHB_}" cmake_build harfbuzz "$src" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF
  # The page runs on one thread; -pthread would make all of it shared memory.
  sed -i 's/ -pthread//' "$prefix/lib/pkgconfig/harfbuzz.pc"
  done_with harfbuzz
fi

if begin fribidi; then
  src="$(workdir fribidi)"
  log="$work/fribidi.log"
  # Its config.sub predates Emscripten; any cross host stops configure from
  # running what it compiles.
  (cd "$src" && run "$log" emconfigure ./configure --host=wasm32-unknown-linux \
    --prefix="$prefix" --disable-shared --enable-static)
  run "$log" emmake make -C "$src/lib" -j "$jobs" install
  run "$log" emmake make -C "$src" install-pkgconfigDATA
  done_with fribidi
fi

if begin utf8proc; then
  src="$(workdir utf8proc)"
  cmake_build utf8proc "$src" -DUTF8PROC_ENABLE_TESTING=OFF
  done_with utf8proc
fi

if begin nettle; then
  src="$(workdir nettle)"
  log="$work/nettle.log"
  # The coin file's AES-256-CBC, SHA-256 and Base64, a tenth of what
  # OpenSSL's libcrypto brings into the page. Plain C, no public-key half.
  (cd "$src" && run "$log" emconfigure ./configure --host=wasm32-unknown-linux --prefix="$prefix" \
    --libdir="$prefix/lib" --disable-shared --disable-public-key --disable-assembler \
    --disable-openssl --disable-documentation --disable-fat)
  run "$log" emmake make -C "$src" -j "$jobs" libnettle.a
  mkdir -p "$prefix/include/nettle"
  cp "$src"/*.h "$prefix/include/nettle/"
  cp "$src/libnettle.a" "$prefix/lib/"
  done_with nettle
fi

if begin libsdl2; then
  src="$(workdir libsdl2)"
  # The page needs SDL's video, rendering, sound, events and timers only.
  cmake_build libsdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_SYSTEM_ICONV=OFF
  done_with libsdl2
fi

if begin libsdl2-image; then
  src="$(workdir libsdl2-image)"
  cmake_build libsdl2-image "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  write_pc SDL2_image "${version[libsdl2-image]%%+*}" libpng
  done_with libsdl2-image
fi

if begin libsdl2-mixer; then
  src="$(workdir libsdl2-mixer)"
  cmake_build libsdl2-mixer "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_MP3=OFF
  write_pc SDL2_mixer "${version[libsdl2-mixer]%%+*}" ""
  done_with libsdl2-mixer
fi

# nlohmann/json is header-only: the system's copy serves as it is, with its
# CMake package beside it so find_package sees it inside the prefix.
mkdir -p "$prefix/include/nlohmann" "$prefix/share/cmake"
cp -a /usr/include/nlohmann/. "$prefix/include/nlohmann/"
cp -a /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

rm -rf "$work"
touch "$prefix/.complete"
say "libraries built in $((SECONDS - started)) s into $prefix"
echo "$prefix"
