#!/usr/bin/env bash
# One short pass of every benchmark program, so that none stops working unseen. Builds the
# benchmarks in the given build folder where needed, runs each from its folder, and fails when a
# program fails or reports a benchmark that stopped with an error, or a frame benchmark whose
# frames drew nothing (redraws_per_frame below 0.5): such a benchmark times no drawing.
# Usage: scripts/bench-smoke.sh BUILD_DIR   (VORN_JOBS: parallel build jobs, default nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: scripts/bench-smoke.sh BUILD_DIR}" && pwd)

# As the tests run, for a build with the sanitizers.
source "$root/scripts/configure.sh"
sanitizer_options

mapfile -t targets < <(sed -n 's/^vorn_bench(\([a-z_]*\) .*/\1/p' "$root/bench/CMakeLists.txt")
cmake --build "$build" -j"${VORN_JOBS:-$(nproc)}" --target "${targets[@]}"

# Runs one benchmark program briefly; on a failure or a benchmark error prints why and fails.
smoke() {
  local target=$1 log="$build/bench/$1.smoke.log" report="$build/bench/$1.smoke.json"
  if ! (cd "$build/bench" && "./$target" --benchmark_min_time=0.01 \
      --benchmark_out="$report" --benchmark_out_format=json) >"$log" 2>&1; then
    echo "benchmark pass: $target FAILED"
    tail -50 "$log"
    return 1
  fi
  if grep -q '"error_occurred": true' "$report"; then
    echo "benchmark pass: $target FAILED"
    grep -B2 -A2 '"error_message"' "$report"
    return 1
  fi
  local idle
  idle=$(python3 -c '
import json, sys
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("redraws_per_frame", 1) < 0.5:
        print("  %s: redraws_per_frame %.3g" % (run["name"], run["redraws_per_frame"]))
' "$report")
  if [ -n "$idle" ]; then
    echo "benchmark pass: $target FAILED: frames that draw nothing"
    echo "$idle"
    return 1
  fi
  echo "benchmark pass: $target"
}

# The programs run side by side, one a core: the pass checks that each works, not its figures.
source "$root/scripts/pool.sh"
for target in "${targets[@]}"; do
  pool_add smoke "$target"
done
pool_end
echo "every benchmark ran"
