# Sourced by the scripts that build and run. configure_build DIR SANITIZE configures the build folder DIR:
# SANITIZE=1 builds with clang 16 under AddressSanitizer and UndefinedBehaviorSanitizer, with the
# coverage that libFuzzer reads, so that the sanitized tests and the fuzzing targets share one
# build; SANITIZE=0 builds plainly with the default compiler.
# A new folder builds with Ninja, which compiles a program's sources while the libraries it links
# are still building; a folder made before keeps its generator.
configure_build() {
  local dir=$1 sanitize=$2
  local -a generator=()
  [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
  if [ "$sanitize" = 1 ]; then
    CC=clang-16 CXX=clang++-16 cmake -S . -B "$dir" "${generator[@]}" -DVORN_SANITIZE=ON >/dev/null
  else
    cmake -S . -B "$dir" "${generator[@]}" -DVORN_SANITIZE=OFF >/dev/null
  fi
}

# sanitizer_options exports how the sanitized programs report: leaks checked with the project's
# suppressions, the first finding ends the program, and reports name their source lines.
sanitizer_options() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  local symbolizer
  symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
  if [ -n "$symbolizer" ]; then export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}; fi
}
