#!/usr/bin/env bash
# Builds the release preset and starts the game. Without a display the game itself falls back
# to a headless demo battle and prints its report.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec ./build/release/vantorra "$@"
