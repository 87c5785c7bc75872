# vorn_precompile(TARGET): the standard library headers that nearly every source includes,
# parsed once into a precompiled header for the target's many sources instead of once a source.
# Only standard headers: a source still includes what it uses of the project and its libraries.
# Clang builds only (the sanitized build): with the headers precompiled, GCC 12 reports false
# out-of-bounds copies inside libstdc++'s string operations.
set(VORN_PRECOMPILED_HEADERS
  <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <set> <sstream> <string> <string_view> <unordered_map> <utility> <vector>)

function(vorn_precompile target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${target} PRIVATE ${VORN_PRECOMPILED_HEADERS})
  endif()
endfunction()
