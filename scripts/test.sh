#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
# VORN_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer (clang 16, in
# build-sanitize, the build that scripts/fuzz.sh fuzzes in too).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh

sanitize=${VORN_SANITIZE:-0}
build=${VORN_BUILD_DIR:-build}
[ "$sanitize" = 1 ] && build=${VORN_BUILD_DIR:-build-sanitize}

source "$root/scripts/configure.sh"
source "$root/scripts/phase.sh"
configure_build "$build" "$sanitize"
phase build cmake --build "$build" -j"$(nproc)"
sanitizer_options
phase tests ctest --test-dir "$build" -j"$(nproc)" --output-on-failure

# Every test program once more on its own, from its folder as ctest runs it, with its tests
# shuffled and run twice in one process: no test may lean on the state or the order of another.
# The programs run side by side, one a core, the slowest first by the ctest run just made; a
# failing one's output is printed whole.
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
shuffle_all() {
  while IFS= read -r program; do
    pool_add shuffled "$program"
  done < <(python3 "$root/scripts/slowest-first.py" "$build")
  pool_end
}
phase shuffled shuffle_all
