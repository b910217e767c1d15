#!/usr/bin/env bash
# Builds the game alone (the release preset's `vantorra` target, not the tests or benchmarks)
# and starts it. Without a display the game itself falls back to the autoplayer playing the
# first stage headless, and prints a summary and where the full report is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vantorra
exec ./build/release/vantorra "$@"
