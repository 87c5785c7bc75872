#!/usr/bin/env bash
# One short pass of every benchmark program, so that none stops working unseen. Builds the
# benchmarks in the given build folder where needed, runs each from its folder, and fails when a
# program fails or reports a benchmark that stopped with an error.
# Usage: scripts/bench-smoke.sh BUILD_DIR   (VORN_JOBS: parallel build jobs, default nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: scripts/bench-smoke.sh BUILD_DIR}" && pwd)

# As the tests run, for a build with the sanitizers.
source "$root/scripts/configure.sh"
sanitizer_options

mapfile -t targets < <(sed -n 's/^vorn_bench(\([a-z_]*\) .*/\1/p' "$root/bench/CMakeLists.txt")
cmake --build "$build" -j"${VORN_JOBS:-$(nproc)}" --target "${targets[@]}"

for target in "${targets[@]}"; do
  log="$build/bench/$target.smoke.log"
  report="$build/bench/$target.smoke.json"
  echo "benchmark pass: $target"
  if ! (cd "$build/bench" && "./$target" --benchmark_min_time=0.01 \
      --benchmark_out="$report" --benchmark_out_format=json) >"$log" 2>&1; then
    tail -50 "$log"
    exit 1
  fi
  if grep -q '"error_occurred": true' "$report"; then
    grep -B2 -A2 '"error_message"' "$report"
    exit 1
  fi
done
echo "every benchmark ran"
