#!/usr/bin/env bash
# Plays a sweep of headless battles on every core and tables them per scene and skill: won %,
# victory-time quartiles, defeats by organ, stalemates, medicines, gestures a minute. Writes
# balance.json, balance.txt and balance.png (a chart) to --out (default: a folder in /tmp).
#   scripts/balance.sh --seeds 1-40 --skills "expert human"
#   scripts/balance.sh --scenes '' --skirmish "bacteria virus cancer" --difficulties steps
# --help lists every option. Build the release preset first (or pass --game).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's interpreter has python3-matplotlib (scripts/install-deps.sh); another python3 on the
# PATH may not.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" scripts/balance.py "$@"
