#!/usr/bin/env bash
# Every frame benchmark program run once, one after another so that none slows another, and a
# table of each timed step's median, the plain cairo floor measured beside it and their ratio,
# which the goals in the benchmark sources are set on. Builds the programs where needed.
# Usage: scripts/bench-frames.sh BUILD_DIR [benchmark flags...]   (VORN_JOBS: build jobs, default 8)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: scripts/bench-frames.sh BUILD_DIR [benchmark flags...]}" && pwd)
shift

mapfile -t targets < <(sed -n 's/^vorn_bench(\([a-z_]*\) FRAMES .*/\1/p' "$root/bench/CMakeLists.txt")
cmake --build "$build" -j"${VORN_JOBS:-8}" --target "${targets[@]}" >/dev/null

reports=()
for target in "${targets[@]}"; do
  report="$build/bench/$target.frames.json"
  (cd "$build/bench" && "./$target" "$@" --benchmark_out="$report" --benchmark_out_format=json) \
    >"$build/bench/$target.frames.log" 2>&1
  reports+=("$report")
done
python3 - "${reports[@]}" <<'PY'
import json, sys
print("%-44s %10s %9s %7s %8s" % ("benchmark", "median ms", "floor ms", "ratio", "redraws"))
for path in sys.argv[1:]:
    for run in json.load(open(path))["benchmarks"]:
        if "ratio_to_floor" not in run:
            continue
        redraws = run.get("redraws_per_frame")
        print("%-44s %10.3f %9.3f %7.2f %8s" % (
            run["name"], run["median_ms_per_frame"], run["floor_ms"], run["ratio_to_floor"],
            "-" if redraws is None else "%.2f" % redraws))
PY
