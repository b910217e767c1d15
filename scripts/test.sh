#!/usr/bin/env bash
# Builds and runs the whole test suite in the release and asan (address + undefined) presets
# and under clang with libc++, cross-builds for arm64 and compares its battles and suite under
# qemu (scripts/cross-arm64.sh), builds and checks the Debian package (scripts/package-deb.sh),
# plays a small balance sweep (scripts/balance.sh), builds and plays the WebAssembly game in
# headless Chromium (scripts/web-test.sh), then fuzzes the readers of outside files for a
# minute each and soaks every scene in the asan build (scripts/fuzz.sh, scripts/soak.sh;
# FUZZ_SECONDS and SOAK_SECONDS shorten them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== balance"
# A small sweep of every stage and skirmish class at every skill in the release build; the
# 200-seed tables are scripts/balance.sh's own job (docs/campaign.md).
scripts/balance.sh --game build/release/vantorra --seeds 1-4 --skirmish "bacteria virus cancer" \
  --quiet --out "${TMPDIR:-/tmp}/vantorra-balance-ci" --floor expert=50
# The suite built by clang with libc++, the other compiler and standard library.
echo "== clang-libcxx"
cmake --preset clang-libcxx >/dev/null
cmake --build --preset clang-libcxx
ctest --preset clang-libcxx
echo "== arm64 (scripts/cross-arm64.sh)"
scripts/cross-arm64.sh
echo "== Debian package (scripts/package-deb.sh)"
scripts/package-deb.sh
echo "== web"
# The WebAssembly game built and played in headless Chromium (scripts/web-test.sh; its
# libraries are kept in the web cache, outside the clone: docs/web.md).
scripts/web-test.sh
echo "== fuzz"
scripts/fuzz.sh
echo "== soak"
scripts/soak.sh
