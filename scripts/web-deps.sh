#!/usr/bin/env bash
# Builds the libraries the WebAssembly game links (SDL2, freetype, SDL2_ttf, SDL2_image, and the
# header-only nlohmann-json and CLI11) from Debian's source packages with Emscripten, into a
# prefix inside the web cache. Sourced by scripts/web.sh, which sets the variables below.
#
#   root     the clone
#   cache    the web cache folder (outside the clone)
#   jobs     parallel compile jobs
#
# Sets `prefix` to the folder the libraries are installed in. Each library is built once: its
# stamp in the prefix holds a key made of its name, its build options, the Emscripten version
# and the key of the library before it, so a change rebuilds it and everything after it. The
# sources are fetched only when something must be built, and only through apt, which checks
# them against the signed archive index.

prefix="$cache/prefix"
# The source packages, by Debian source name, in build order.
deps_sources=(libsdl2 freetype libsdl2-ttf libsdl2-image nlohmann-json3 cli11)

deps_log() { echo "web-deps: $*" >&2; }

# apt-get or apt-cache (the first argument), run on a list of its own: the deb-src twins of this
# system's Debian entries, with the index and downloads kept in the cache. The system's apt
# configuration is not touched.
deps_apt() {
  local tool=$1 dir="$cache/apt"
  local opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$dir/sources.list.d"
    -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o "Debug::NoLocking=1")
  # As root apt hands downloads to its own user, who cannot write into the cache.
  [ "$(id -u)" -eq 0 ] && opts+=(-o "APT::Sandbox::User=root")
  shift
  "$tool" "${opts[@]}" "$@"
}

deps_write_sources() {
  local dir="$cache/apt/sources.list.d" codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  if [ -z "$codename" ]; then
    deps_log "cannot tell this system's Debian release (no VERSION_CODENAME in /etc/os-release)"
    return 1
  fi
  mkdir -p "$dir" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
  # One-line entries of the release and its updates ("deb URI SUITE COMPONENTS").
  local lines=()
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    while read -r type rest; do
      [ "$type" = deb ] || continue
      case " $rest " in *" $codename"*) lines+=("deb-src $rest") ;; esac
    done <"$file"
  done
  # deb822 stanzas of the release: the same stanza with deb-src as its type.
  local stanzas=""
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    stanzas+=$(awk -v codename="$codename" '
      function flush() { if (text != "" && keep) printf "%s\n", text; text = ""; keep = 0 }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ { text = text "Types: deb-src\n"; next }
      /^Suites:/ { if (index($0, codename)) keep = 1 }
      { text = text $0 "\n" }
      END { flush() }' "$file")
    stanzas+=$'\n'
  done
  printf '%s\n' "${lines[@]}" >"$dir/web.list.tmp"
  printf '%s' "$stanzas" >"$dir/web.sources.tmp"
  mv "$dir/web.list.tmp" "$dir/web.list"
  mv "$dir/web.sources.tmp" "$dir/web.sources"
  if [ ${#lines[@]} -eq 0 ] && [ -z "${stanzas//[$'\n']/}" ]; then
    deps_log "no Debian '$codename' entry in /etc/apt to take the sources from"
    return 1
  fi
}

# Unpacks the current source of each package under $cache/src (once per version).
deps_fetch() {
  deps_write_sources
  deps_log "reading the Debian source index"
  deps_apt apt-get update -qq >&2
  mkdir -p "$cache/src"
  local name version dir
  for name in "${deps_sources[@]}"; do
    version=$(deps_apt apt-cache showsrc "$name" 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V |
      tail -n 1)
    if [ -z "$version" ]; then
      deps_log "the source package $name is not in the index"
      return 1
    fi
    dir="$cache/src/$name-$version"
    if [ ! -f "$dir/.unpacked" ]; then
      deps_log "fetching $name $version"
      rm -rf "$dir" "$dir.download"
      mkdir -p "$dir.download"
      (cd "$dir.download" && deps_apt apt-get source -qq --download-only "$name=$version" >&2)
      # apt has checked every file against the signed index, as its own unpacking assumes.
      (cd "$dir.download" && dpkg-source --no-check -x ./*.dsc tree >/dev/null)
      mkdir -p "$dir"
      mv "$dir.download/tree" "$dir/tree"
      rm -rf "$dir.download"
      touch "$dir/.unpacked"
    fi
    printf -v "deps_tree_${name//-/_}" '%s' "$dir/tree"
  done
}

# One CMake project configured, built and installed into the prefix, unless its stamp says it
# is there already with the same key.
deps_cmake() {
  local name=$1 package=$2
  shift 2
  deps_key=$(printf '%s\n' "$deps_key" "$name" "$package" "$@" "$(emcc --version 2>/dev/null | sed -n 1p)" |
    sha256sum | cut -c1-16)
  local stamp="$prefix/.built-$name"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$deps_key" ]; then return 0; fi
  [ -n "$deps_fetched" ] || deps_fetch
  deps_fetched=1
  local tree_var="deps_tree_${package//-/_}"
  deps_log "building $name"
  local build="$cache/build/$name"
  mkdir -p "$cache/build"
  rm -rf "$build" "$stamp"
  emcmake cmake -S "${!tree_var}" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 || {
    deps_log "building $name failed; the last lines of $build.log:"
    tail -n 30 "$build.log" >&2
    return 1
  }
  # What SDL2's checks found, in the form of scripts/web-sdl2-checks.cmake.
  if [ "$name" = SDL2 ] && [ -z "$deps_sdl2_seed" ]; then
    { sed -n 1,4p "$deps_sdl2_checks"
      echo "# emcc: $(emcc --version 2>/dev/null | sed -n 1p)"
      grep -E '^(HAVE_[A-Za-z0-9_]*|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' "$build/CMakeCache.txt" |
        sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
    } >"$cache/sdl2-checks.cmake"
  fi
  rm -rf "$build"
  echo "$deps_key" >"$stamp"
}

# SDL2's configure runs about 160 checks one after another, each a compile and a link of its
# own: most of a cold build. Their results for this Emscripten are recorded in
# scripts/web-sdl2-checks.cmake; with the same emcc the configure takes them from there.
deps_sdl2_checks="$root/scripts/web-sdl2-checks.cmake"
deps_sdl2_seed=""
if [ "$(sed -n 's/^# emcc: //p' "$deps_sdl2_checks")" = "$(emcc --version 2>/dev/null | sed -n 1p)" ]; then
  # Copied into the cache, so that the library's key does not name the clone's folder.
  deps_sdl2_seed="$cache/sdl2-seed.cmake"
  cmp -s "$deps_sdl2_checks" "$deps_sdl2_seed" || cp "$deps_sdl2_checks" "$deps_sdl2_seed"
fi

deps_key=""
deps_fetched=""
deps_cmake SDL2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  ${deps_sdl2_seed:+-C "$deps_sdl2_seed"}
deps_cmake freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
deps_cmake SDL2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The game only writes PNG files (SDL2_image's own miniz does that) and loads no pictures, so
# the loaders that need other libraries are off; left on, the installed package configuration
# would ask for libjpeg and libpng even though the stb backend replaces them.
deps_cmake SDL2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG_SAVE=ON
deps_cmake nlohmann-json nlohmann-json3 -DJSON_BuildTests=OFF
deps_cmake CLI11 cli11 -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
deps_log "libraries ready in $prefix"
