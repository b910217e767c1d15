#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, libFuzzer, address + undefined sanitizers) and runs each
# over its corpus in fuzz/corpus for FUZZ_SECONDS (default 60), the three side by side. New
# inputs go to build/fuzz/found/NAME, never into the project; a crash leaves its input in
# build/fuzz/crash-NAME-* and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The store harness saves each input, with two flushes to disk; memory-backed space keeps it
# at thousands of inputs a second instead of dozens.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# The store harness works in a folder of its own there; it goes when the step ends.
trap 'rm -rf "${TMPDIR:-/tmp}"/vantorra-fuzz-store-*' EXIT

declare -A corpus=([fuzz_input_script]=input-script [fuzz_translation]=translation [fuzz_store]=store)
pids=()
names=()
for fuzzer in "${!corpus[@]}"; do
  found="build/fuzz/found/${corpus[$fuzzer]}"
  mkdir -p "$found"
  log="build/fuzz/$fuzzer.log"
  # -timeout: one input taking this long is a hang; -rss_limit_mb: a reader must not balloon.
  "build/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=65536 \
    -artifact_prefix="build/fuzz/crash-$fuzzer-" "$found" "fuzz/corpus/${corpus[$fuzzer]}" \
    >"$log" 2>&1 &
  pids+=($!)
  names+=("$fuzzer")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]}: $(grep -E '^#[0-9]+.*DONE' "build/fuzz/${names[$i]}.log" | tail -n1)"
  else
    echo "fuzz: ${names[$i]} FAILED; the end of build/fuzz/${names[$i]}.log:"
    tail -n 40 "build/fuzz/${names[$i]}.log"
    failed=1
  fi
done
exit "$failed"
