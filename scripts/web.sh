#!/usr/bin/env bash
# Builds the game for WebAssembly: Debian's Emscripten with a configuration of the project's
# own, the libraries from Debian's source packages (scripts/web-deps.sh), then the game. Writes
# the site (page, manifest, icons, script, wasm and packed data) to build/web/site, or to the
# folder given as the first argument.
#
# The toolchain configuration, the library sources and builds are kept in the web cache,
# outside the clone: $VANTORRA_WEB_CACHE, else $XDG_CACHE_HOME/vantorra-web, else
# ~/.cache/vantorra-web. Parallel jobs: $VANTORRA_WEB_JOBS, else the cores, at most 8.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=${1:-$root/build/web/site}
cache=${VANTORRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorra-web}
cores=$(nproc)
jobs=${VANTORRA_WEB_JOBS:-$((cores < 8 ? cores : 8))}

"$root/scripts/install-deps.sh" web
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

# Emscripten reads its settings from this file only. The compiler's library cache is Debian's
# frozen one, reached through a folder of links so that the lock file is the project's and no
# write goes to /usr.
emroot=/usr/share/emscripten
emcache="$cache/emscripten-cache"
mkdir -p "$emcache"
for entry in sysroot sysroot_install.stamp build; do
  [ -e "$emcache/$entry" ] || ln -s "$emroot/cache/$entry" "$emcache/$entry"
done
export EM_CONFIG="$cache/emscripten.config"
cat >"$EM_CONFIG.tmp" <<EOF
EMSCRIPTEN_ROOT = '$emroot'
LLVM_ROOT = '/usr/bin'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node)'
CACHE = '$emcache'
FROZEN_CACHE = True
COMPILER_WRAPPER = 'ccache'
EOF
mv "$EM_CONFIG.tmp" "$EM_CONFIG"
# Compiled objects are kept in the cache too, named by their sources relative to the clone, so
# a fresh clone elsewhere compiles only what changed.
export CCACHE_DIR="$cache/ccache" CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G}
# Emscripten's JavaScript tools need Debian's node modules (acorn), which another node build
# than Debian's does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

source "$root/scripts/web-deps.sh"

# The game, then the site where it was asked for.
build="$root/build/web"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
cmake --build "$build" -j "$jobs"
if [ "$site" != "$build/site" ]; then
  mkdir -p "$site"
  cp -a "$build/site/." "$site/"
fi
echo "web: the site is in $site"
