#!/usr/bin/env bash
# Builds and runs the whole test suite in the release and asan (address + undefined) presets,
# plays a small balance sweep (scripts/balance.sh), then fuzzes the readers of outside files
# for a minute each and soaks every scene in the asan build (scripts/fuzz.sh, scripts/soak.sh;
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
echo "== web"
# The WebAssembly game built and played in headless Chromium (scripts/web-test.sh; its
# libraries are kept in the web cache, outside the clone: docs/web.md).
scripts/web-test.sh
echo "== fuzz"
scripts/fuzz.sh
echo "== soak"
scripts/soak.sh
