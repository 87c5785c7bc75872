# Sourced by the scripts that build. configure_build DIR SANITIZE configures the build folder DIR:
# SANITIZE=1 builds with clang 16 under AddressSanitizer and UndefinedBehaviorSanitizer, with the
# coverage that libFuzzer reads, so that the sanitized tests and the fuzzing targets share one
# build; SANITIZE=0 builds plainly with the default compiler.
configure_build() {
  local dir=$1 sanitize=$2
  if [ "$sanitize" = 1 ]; then
    CC=clang-16 CXX=clang++-16 cmake -S . -B "$dir" -DVORN_SANITIZE=ON >/dev/null
  else
    cmake -S . -B "$dir" -DVORN_SANITIZE=OFF >/dev/null
  fi
}
