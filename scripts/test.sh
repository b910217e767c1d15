#!/usr/bin/env bash
# Builds and runs the whole test suite in the release and asan (address + undefined) presets,
# then fuzzes the readers of outside files for a minute each and soaks every scene in the
# asan build (scripts/fuzz.sh, scripts/soak.sh; FUZZ_SECONDS and SOAK_SECONDS shorten them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== web"
# The WebAssembly game built and played in headless Chromium (scripts/web-test.sh; its
# libraries are kept in the web cache, outside the clone: docs/web.md).
scripts/web-test.sh
echo "== fuzz"
scripts/fuzz.sh
echo "== soak"
scripts/soak.sh
