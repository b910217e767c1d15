#!/usr/bin/env bash
# Builds the game alone (the release preset's `vantorra` target, not the tests or benchmarks)
# and starts it. Without a display the game itself falls back to a headless battle and prints
# its report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vantorra
exec ./build/release/vantorra "$@"
