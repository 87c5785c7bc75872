// Two arbitrary versions (the input split at its first NUL, the stored one first) through
// the step from a version list to its patch lists: refused, or at most MAX_PATCH_STEPS
// names, each a patch list's file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/ClientAndroid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 256;
  if (size > kMaxInput) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  const std::string local = input.substr(0, cut);
  const std::string remote = cut == std::string::npos ? "" : input.substr(cut + 1);
  const auto names = launcher::ClientAndroid::collectAllResource(local, remote);
  if (!names) return 0;
  if (names->size() > launcher::ClientAndroid::MAX_PATCH_STEPS) std::abort();
  for (const std::string& name : *names)
    if (name.rfind("version_", 0) != 0 || name.size() < 13 || name.find('/') != std::string::npos)
      std::abort();
  return 0;
}
