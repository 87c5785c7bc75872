// Two arbitrary versions (the input split at its first NUL, the stored one first) through
// the step from a version list to its patch lists: refused, or at most MAX_PATCH_LISTS
// names, each a patch list's file name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "TwoParts.h"
#include "launcher/ClientAndroid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 256;
  if (size > kMaxInput) return 0;
  const auto [localPart, remotePart, split] = twoParts(data, size);
  const std::string local(localPart);
  const std::string remote(remotePart);
  const auto names = launcher::ClientAndroid::collectAllResource(local, remote);
  if (!names) return 0;
  if (names->size() > launcher::ClientAndroid::MAX_PATCH_LISTS) std::abort();
  for (const std::string& name : *names)
    if (name.rfind("version_", 0) != 0 || name.size() < 13 || name.find('/') != std::string::npos)
      std::abort();
  return 0;
}
