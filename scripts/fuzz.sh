#!/bin/sh
# Runs the fuzz harnesses of build-sanitize/ (scripts/sanitize.sh builds them) side by side,
# each for FUZZ_SECONDS seconds (30 unless set) from its stored seeds in tests/fuzz/corpus/.
# New inputs are kept in build-sanitize/fuzz-corpus/, the input of a finding in
# build-sanitize/fuzz-findings/; a finding fails. Each harness's log: build-sanitize/fuzz-<name>.log.
set -eu
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
harnesses="world_files saved_game continued_game"
mkdir -p build-sanitize/fuzz-findings
pids=""
for h in $harnesses; do
  mkdir -p "build-sanitize/fuzz-corpus/$h"
  echo "Fuzzing $h for $seconds s"
  build-sanitize/bin/fuzz_$h -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-sanitize/fuzz-findings/$h-" \
    "build-sanitize/fuzz-corpus/$h" "tests/fuzz/corpus/$h" >"build-sanitize/fuzz-$h.log" 2>&1 &
  pids="$pids $!"
done
failed=""
set -- $pids
for h in $harnesses; do
  if wait "$1"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-sanitize/fuzz-$h.log")
    echo "$h: $runs runs, no finding"
  else
    echo "$h: FINDING (build-sanitize/fuzz-$h.log):"
    tail -n 60 "build-sanitize/fuzz-$h.log"
    failed="$failed $h"
  fi
  shift
done
[ -z "$failed" ] || { echo "Fuzzing found faults in:$failed"; exit 1; }
