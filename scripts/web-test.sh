#!/usr/bin/env bash
# The web build's CI step: builds the site (scripts/web.sh), installs Chromium and the browser
# test's npm packages, then runs the browser test (a phone: touch at 412 x 915, density 2.625;
# screenshots in build/web/artefacts) and the node check (the headless battle under node
# reports what the native game at build/release/vantorra reports; build the release preset
# first, or name another native game in VANTORRA_NATIVE).
#
# Budget rule: a cold build (nothing in the web cache) compiles the libraries and the game,
# a few minutes on the development machine (docs/web.md has the figures). On a machine with
# fewer than 4 cores, where the native presets already take most of CI's time, that would take
# CI past its budget, so the step says so and skips. With the libraries cached it always runs.
# VANTORRA_WEB_TEST=run runs it anyway; =skip skips it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${VANTORRA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantorra-web}
cores=$(nproc)
mode=${VANTORRA_WEB_TEST:-auto}

if [ "$mode" = skip ]; then
  echo "web-test: skipped (VANTORRA_WEB_TEST=skip)"
  exit 0
fi
if [ "$mode" = auto ] && [ "$cores" -lt 4 ] && [ ! -f "$cache/prefix/.built-CLI11" ]; then
  echo "web-test: SKIPPED: the WebAssembly libraries are not cached in $cache and this"
  echo "web-test: machine has $cores cores (fewer than 4); building them and the game cold"
  echo "web-test: would take CI past its budget."
  echo "web-test: Run scripts/web.sh once to fill the cache, or set VANTORRA_WEB_TEST=run."
  exit 0
fi

began=$(date +%s)
"$root/scripts/web.sh"
built=$(date +%s)

"$root/scripts/install-deps.sh" browser
if ! command -v npm >/dev/null 2>&1; then
  echo "web-test: the browser test needs node and npm" >&2
  exit 1
fi
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
# The page's first touches race its full-screen request and the canvas's density settling, and
# a case now and then loses a tap to them (a known fault, being mended): a failed run is said
# loudly, with its failed cases, and the whole test is run again, at most three times in all.
for attempt in 1 2 3; do
  if node --test > "$root/build/web/browser-test-$attempt.log" 2>&1; then
    cat "$root/build/web/browser-test-$attempt.log"
    break
  fi
  cat "$root/build/web/browser-test-$attempt.log"
  echo "web-test: run $attempt of the browser test FAILED in these cases:"
  grep -E '^not ok' "$root/build/web/browser-test-$attempt.log" || true
  if [ "$attempt" -eq 3 ]; then
    echo "web-test: the browser test failed three times" >&2
    exit 1
  fi
  echo "web-test: running the browser test again"
done
echo "web-test: build $((built - began)) s, test $(($(date +%s) - built)) s"
