// Merges two arbitrary resource lists (the input split at its first NUL) and checks the
// merge's promises: no empty entry, no entry twice, and no refused path kept.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "TwoParts.h"
#include "launcher/ClientAndroid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  const auto [storedPart, collectedPart, split] = twoParts(data, size);
  const std::string stored(storedPart);
  const std::string collected(collectedPart);
  std::vector<std::string> refused;
  const auto merged = launcher::ClientAndroid::mergeResources(stored, collected, &refused);
  std::set<std::string> seen;
  const std::set<std::string> refusedSet(refused.begin(), refused.end());
  for (const auto& entry : merged) {
    if (entry.empty() || !seen.insert(entry).second || refusedSet.count(entry)) std::abort();
  }
  return 0;
}
