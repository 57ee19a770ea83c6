#!/usr/bin/env bash
# Runs the end-to-end scenarios N times in a row and stops at the first failure, to show they do not
# flake. Usage: scripts/e2e-repeat.sh BUILD_DIR N [scenario ...]
# BUILD_DIR must hold quorvane, qvdata and the assets (cmake --build BUILD_DIR --target quorvane qvdata asset_files).
set -uo pipefail
if [ $# -lt 2 ] || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 BUILD_DIR N [scenario ...]" >&2
  exit 2
fi
build=$1
runs=$2
shift 2
runner="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/run.sh"
log=$(mktemp -d "${TMPDIR:-/tmp}/qv-e2e-repeat-XXXXXX")
started=$(date +%s)
for ((run = 1; run <= runs; run++)); do
  run_started=$(date +%s)
  bash "$runner" "$build" "$@" > "$log/run$run.log" 2>&1
  status=$?
  seconds=$(($(date +%s) - run_started))
  passed=$(grep -c '^PASS: ' "$log/run$run.log")
  skipped=$(grep -c '^SKIP: ' "$log/run$run.log")
  echo "run $run/$runs: exit $status, $passed passed, $skipped skipped, ${seconds} s"
  if [ "$status" -ne 0 ] || [ "$passed" -eq 0 ]; then
    echo "--- run $run failed; its output ($log/run$run.log):"
    cat "$log/run$run.log"
    echo "SUMMARY: failed in run $run of $runs after $((run - 1)) clean runs ($(($(date +%s) - started)) s)"
    exit 1
  fi
done
echo "SUMMARY: $runs of $runs runs passed ($(($(date +%s) - started)) s); logs in $log"
