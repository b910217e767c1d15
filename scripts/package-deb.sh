#!/usr/bin/env bash
# Builds the Debian package of the game with CPack (build/package, optimised, with Debian's
# hardened build flags, without the source tree's assets as a fallback, so that the packaged
# game can only read what it ships), checks it (dpkg-deb, lintian, desktop-file-validate),
# unpacks it into a throw-away root with `dpkg -x` and runs the game from there, from `/`, with
# no VANTORRA_ASSETS: every language must load from ../share/vantorra. The same build installed
# by `cmake --install` into a prefix (the game in bin/) is run the same way. Ends with the
# packaged game's report.
#   package-deb.sh [OUT]     copies the .deb to OUT (a folder) as well
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-}
build="$root/build/package"
jobs=$(nproc)
log() { echo "package-deb: $*"; }

"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" package

began=$(date +%s)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian's build flags (hardened: stack protector, fortified calls, relro, bind now); the
# release type's -O3 comes after them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
configure() {  # configure BINDIR
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTORRA_BENCH=OFF \
    -DVANTORRA_BUILD_TREE_ASSETS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DVANTORRA_INSTALL_BINDIR="$1" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
}
# `cmake --install` as a user would: the game in bin.
configure bin
cmake --build "$build" -j "$jobs" --target vantorra vantorra_icons
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# The package: the game in /usr/games, as Debian puts games.
configure games
rm -f "$build"/vantorra_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vantorra_*.deb)
log "built $(basename "$deb") ($(($(date +%s) - began)) s)"

# The package as dpkg sees it.
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libsdl2 libsdl2-ttf libsdl2-image libfontconfig libstdc++6 libc6 fonts-wqy-microhei; do
  case "$depends" in
    *"$needed"*) ;;
    *)
      log "the package does not depend on $needed: $depends" >&2
      exit 1
      ;;
  esac
done
# Errors and warnings fail it. initial-upload-closes-no-bugs is left out: this is not an upload
# to Debian, whose first one would close its request-for-packaging bug.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"
log "lintian: no errors or warnings"

dpkg -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/vantorra.desktop"

# runs GAME LANG: the installed game, headless, from /, nothing of the source tree or the
# environment telling it where its data is.
run() {
  (cd / && env -u VANTORRA_ASSETS "$1" --headless --scene Stage1 --lang "$2" --seconds 5 --seed 1 \
    --no-frame-ms --data-dir "$work/data-$2" --report -)
}
languages=(CN EN FY YY DU XB JK RY HY PY BX EY TY)
for game in "$work/prefix/bin/vantorra" "$work/root/usr/games/vantorra"; do
  for lang in "${languages[@]}"; do
    report=$(run "$game" "$lang" 2>"$work/stderr")
    if ! tr -d ' \n' <<<"$report" | grep -q '"translations":{"from":"share","loaded":true}'; then
      log "$game --lang $lang did not load its translations from ../share/vantorra:" >&2
      cat "$work/stderr" >&2
      grep -A3 '"translations"' <<<"$report" >&2 || true
      exit 1
    fi
  done
  log "$game: all ${#languages[@]} languages loaded from ../share/vantorra"
done

if [ -n "$out" ]; then
  mkdir -p "$out"
  cp "$deb" "$out/"
fi
log "done in $(($(date +%s) - began)) s; the packaged game's report:"
run "$work/root/usr/games/vantorra" CN
