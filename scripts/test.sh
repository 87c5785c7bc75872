#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
# VORN_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build=${VORN_BUILD_DIR:-build}
sanitize=OFF
if [ "${VORN_SANITIZE:-0}" = 1 ]; then
  sanitize=ON
  build=${VORN_BUILD_DIR:-build-sanitize}
fi

cmake -S . -B "$build" -DVORN_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure

# Every test program once more on its own, from its folder as ctest runs it, with its tests
# shuffled and run twice in one process: no test may lean on the state or the order of another.
# The programs run side by side, one a core; a failing one's output is printed whole.
tests=$(cd "$build/tests" && pwd)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
shuffled() {
  local program=$1 log
  log="$logs/$(basename "$program").log"
  if (cd "$(dirname "$program")" && GTEST_SHUFFLE=1 GTEST_REPEAT=2 GTEST_BRIEF=1 "$program") >"$log" 2>&1; then
    echo "shuffled twice: ${program#"$tests"/}"
  else
    echo "shuffled twice: ${program#"$tests"/} FAILED"
    cat "$log"
    return 1
  fi
}
source "$root/scripts/pool.sh"
while IFS= read -r program; do
  pool_add shuffled "$program"
done < <(find "$tests" -type f -executable -name '*_tests' -not -path '*/CMakeFiles/*' | sort)
pool_end
