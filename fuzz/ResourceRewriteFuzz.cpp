// Strikes a path from an arbitrary "resource.txt" (the input split at its first NUL: the
// list, then the path). The rewrite keeps every other non-empty entry as often as it was
// listed, the path once less, and no empty entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "TwoParts.h"
#include "launcher/NativeOperator.h"

namespace {

std::map<std::string, int> counts(std::string_view list) {
  std::map<std::string, int> out;
  while (true) {
    const std::size_t comma = std::min(list.find(','), list.size());
    ++out[std::string(list.substr(0, comma))];
    if (comma == list.size()) break;
    list.remove_prefix(comma + 1);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 4096;
  if (size > kMaxInput) return 0;
  const auto [list, path, split] = twoParts(data, size);
  const auto rest = launcher::NativeOperator::withoutEntry(list, path);
  std::map<std::string, int> expected = counts(list);
  const auto listed = expected.find(std::string(path));
  if (!rest) {
    if (listed != expected.end()) std::abort();
    return 0;
  }
  if (listed == expected.end()) std::abort();
  --listed->second;
  expected.erase("");
  std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
  std::map<std::string, int> after = rest->empty() ? std::map<std::string, int>{} : counts(*rest);
  if (after != expected) std::abort();
  return 0;
}
