# Sourced by the web scripts: what Debian's Emscripten needs to run here.
# Its cache under /usr/share is read-only as installed, so emcc works with a
# writable copy of it (made once per Emscripten version), and Node.js looks for
# Debian's node modules (acorn and the like) where Debian puts them.
web_cache="${VAJEH_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vajeh-web}"
em_version="$(dpkg-query -W -f='${Version}' emscripten)"
export EM_CACHE="$web_cache/emcache-$em_version"
if [[ ! -f $EM_CACHE/.copied ]]; then
  echo "web: copying Emscripten's cache to $EM_CACHE (once)" >&2
  rm -rf "$EM_CACHE"
  mkdir -p "$web_cache"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  touch "$EM_CACHE/.copied"
fi
export EM_FROZEN_CACHE=0
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
