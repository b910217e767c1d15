#!/usr/bin/env bash
# The 64-bit ARM check: cross-builds the game and its suite for arm64 Linux with clang against a
# sysroot of Debian's arm64 packages, then, under qemu-aarch64,
#   - plays every scene with seeds 1 to 3, autoplayed and not, and compares each report byte
#     for byte with the native release build's (build/release, built here if missing);
#   - runs the whole suite, except the one death test that re-executes itself (the machine
#     cannot start an arm64 program by itself, only through qemu).
#
# The sysroot is made from the .debs alone: apt downloads them on a private configuration and
# index (architecture arm64, an empty package status), `dpkg -x` unpacks them. Nothing is
# installed on the machine and its dpkg architectures are left alone. It lives in a cache
# outside the clone: $VANTORRA_ARM64_CACHE, else $XDG_CACHE_HOME/vantorra-arm64, else
# ~/.cache/vantorra-arm64, remade only when the package list or the Debian entries change.
#
# VANTORRA_ARM64=run runs it whatever the machine; =skip skips it; the default runs it on a
# machine with at least 8 cores and says so when it skips. ARM64_SECONDS (default 20) is the
# game time of each battle compared; ARM64_JOBS (default: every core) the parallel jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${VANTORRA_ARM64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorra-arm64}
mode=${VANTORRA_ARM64:-auto}
seconds=${ARM64_SECONDS:-20}
cores=$(nproc)
jobs=${ARM64_JOBS:-$cores}
build="$root/build/arm64"
native="$root/build/release/vantorra"

log() { echo "cross-arm64: $*"; }

if [ "$mode" = skip ]; then
  log "skipped (VANTORRA_ARM64=skip)"
  exit 0
fi
if [ "$mode" = auto ] && [ "$cores" -lt 8 ]; then
  log "SKIPPED: this machine has $cores cores (fewer than 8); the cross build and the suite"
  log "under qemu would take CI past its budget. VANTORRA_ARM64=run runs it anyway."
  exit 0
fi
"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" cross

# The arm64 packages the build links and the game reads at run time; apt adds what they need.
packages=(
  libc6-dev libstdc++-12-dev libgcc-12-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev
  fonts-wqy-microhei
)

# apt-get on a configuration of its own: arm64 as the only architecture, an empty status (as if
# nothing were installed, and nothing counted as essential), index and downloads in the cache.
arm64_apt() {
  local dir="$cache/apt"
  local opts=(-o "APT::Architecture=arm64" -o "APT::Architectures::=arm64"
    -o "Dir::State=$dir/state" -o "Dir::State::status=$dir/state/status"
    -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache"
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$dir/sources.list.d"
    -o "Dir::Etc::Preferences=/dev/null" -o "Dir::Etc::PreferencesParts=/dev/null"
    -o "pkgCacheGen::Essential=none" -o "APT::Install-Recommends=false"
    -o "Debug::NoLocking=1")
  # As root apt hands downloads to its own user, who cannot write into the cache.
  [ "$(id -u)" -eq 0 ] && opts+=(-o "APT::Sandbox::User=root")
  apt-get "${opts[@]}" "$@"
}

# The machine's Debian entries (deb822 stanzas and one-line entries whose URI is Debian's),
# restricted to arm64.
write_sources() {
  local dir="$cache/apt/sources.list.d" file
  mkdir -p "$dir" "$cache/apt/state" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
  : >"$cache/apt/state/status"
  : >"$dir/arm64.sources.tmp"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      function flush() { if (text != "" && debian) printf "%sArchitectures: arm64\n\n", text; text = ""; debian = 0 }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^Architectures:/ { next }
      /^URIs:/ { if ($0 ~ /debian/) debian = 1 }
      { text = text $0 "\n" }
      END { flush() }' "$file" >>"$dir/arm64.sources.tmp"
  done
  : >"$dir/arm64.list.tmp"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '$1 == "deb" && $0 ~ /debian/ {
        $1 = ""; sub(/^ /, ""); sub(/^\[[^]]*\] */, ""); print "deb [arch=arm64] " $0 }' \
      "$file" >>"$dir/arm64.list.tmp"
  done
  mv "$dir/arm64.sources.tmp" "$dir/arm64.sources"
  mv "$dir/arm64.list.tmp" "$dir/arm64.list"
  if [ ! -s "$dir/arm64.sources" ] && [ ! -s "$dir/arm64.list" ]; then
    log "no Debian entry in /etc/apt to take the arm64 packages from" >&2
    exit 1
  fi
}

# Absolute symbolic links inside the sysroot point into it instead of the machine.
relink_sysroot() {
  local sysroot=$1 link target
  while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    case "$target" in
      /*) ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot$target")" "$link" ;;
    esac
  done < <(find "$sysroot" -type l -print0)
}

make_sysroot() {
  write_sources
  local key
  key=$(cat "$cache/apt/sources.list.d/"* <(printf '%s\n' "${packages[@]}") | sha256sum | cut -c1-16)
  sysroot="$cache/sysroot"
  if [ -f "$sysroot/.stamp" ] && [ "$(cat "$sysroot/.stamp")" = "$key" ]; then return 0; fi
  log "making the arm64 sysroot in $sysroot"
  arm64_apt update -qq
  rm -f "$cache/apt/cache/archives/"*.deb
  arm64_apt install -qq -y --download-only "${packages[@]}" >/dev/null
  rm -rf "$sysroot.new"
  mkdir -p "$sysroot.new"
  local deb count=0
  for deb in "$cache/apt/cache/archives/"*.deb; do
    dpkg -x "$deb" "$sysroot.new"
    count=$((count + 1))
  done
  relink_sysroot "$sysroot.new"
  rm -f "$cache/apt/cache/archives/"*.deb
  rm -rf "$sysroot"
  mv "$sysroot.new" "$sysroot"
  echo "$key" >"$sysroot/.stamp"
  log "sysroot: $count packages unpacked"
}

began=$(date +%s)
make_sysroot
log "sysroot ready ($(($(date +%s) - began)) s)"

# The cross build: the game and the suite, optimised as the release preset.
step=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/Aarch64Linux.cmake" -DVANTORRA_SYSROOT="$sysroot" \
  -DVANTORRA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
log "cross build $(($(date +%s) - step)) s"

# The native reports to compare with.
if [ ! -x "$native" ]; then
  (cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target vantorra)
fi

# Every scene, seeds 1 to 3, autoplayed and not: the arm64 report must equal the native one.
step=$(date +%s)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scenes=$("$native" --help | sed -n 's/^Scenes: //p')
if [ -z "$scenes" ]; then
  log "the native game lists no scenes in its --help" >&2
  exit 1
fi
battle() {  # battle NAME SCENE SEED AUTOPLAY: both builds, each with a store of its own
  local name=$1 scene=$2 seed=$3 autoplay=$4
  local args=(--headless --scene "$scene" --seconds "$seconds" --seed "$seed" --no-frame-ms)
  [ "$autoplay" = 1 ] && args+=(--autoplay)
  (cd "$work" && "$native" "${args[@]}" --data-dir "$name.native" --report "$name.native.json" \
    2>"$name.native.log") || true
  (cd "$work" && qemu-aarch64 -L "$sysroot" "$build/vantorra" "${args[@]}" \
    --data-dir "$name.arm64" --report "$name.arm64.json" 2>"$name.arm64.log") || true
}
export -f battle
export native build sysroot seconds work
for scene in $scenes; do
  for seed in 1 2 3; do
    for autoplay in 0 1; do echo "$scene-$seed-$autoplay $scene $seed $autoplay"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'battle "$@"' battle
count=0
failed=0
for report in "$work"/*.native.json; do
  name=$(basename "$report" .native.json)
  count=$((count + 1))
  if ! cmp -s "$report" "$work/$name.arm64.json"; then
    failed=$((failed + 1))
    log "DIFFERS: $name (scene-seed-autoplay)"
    diff "$report" "$work/$name.arm64.json" | head -n 20 || true
    tail -n 5 "$work/$name.arm64.log" || true
  fi
done
expected=$(($(wc -w <<<"$scenes") * 6))
if [ "$count" -ne "$expected" ]; then
  log "only $count of $expected battles wrote a report" >&2
  exit 1
fi
if [ "$failed" -ne 0 ]; then
  log "$failed of $count arm64 reports differ from the native ones" >&2
  exit 1
fi
log "$count battles ($seconds s each), every arm64 report byte-identical to the native one" \
  "($(($(date +%s) - step)) s)"

# The suite under qemu. The death test re-executes the test program, which only qemu can start.
step=$(date +%s)
ctest --test-dir "$build" -j "$jobs" --output-on-failure -E '^FramePipelineDeath\.'
log "suite under qemu $(($(date +%s) - step)) s (FramePipelineDeath skipped: it re-executes itself)"
log "done in $(($(date +%s) - began)) s"
