#!/usr/bin/env bash
# The soak: every player (the random-input player, the autoplayer at the expert and at the
# human skill) plays every scene for SOAK_SECONDS of game frames (default ten minutes) in the
# sanitizer build, the books checked after every second. Expects the asan
# preset built (scripts/test.sh builds it first). The cases run in one shard per core.
set -euo pipefail
cd "$(dirname "$0")/.."
export VANTORRA_SOAK_SECONDS="${SOAK_SECONDS:-600}"
if [ "$VANTORRA_SOAK_SECONDS" -le 0 ]; then
  echo "soak: off (SOAK_SECONDS=$VANTORRA_SOAK_SECONDS)"
  exit 0
fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
shards="$(nproc)"
mkdir -p build/soak
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$i" build/asan/vantorra_tests \
    --gtest_filter='EveryScene/Soak.*' >"build/soak/shard-$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "soak: shard $i FAILED; the end of build/soak/shard-$i.log:"
    tail -n 60 "build/soak/shard-$i.log"
    failed=1
  fi
done
cases="$(cat build/soak/shard-*.log | grep -c '^\[       OK \] EveryScene/Soak' || true)"
echo "soak: $cases scene runs of $VANTORRA_SOAK_SECONDS s each, books checked every second"
[ "$cases" -gt 0 ] || failed=1
exit "$failed"
