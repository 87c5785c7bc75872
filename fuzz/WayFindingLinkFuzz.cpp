#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "town/WayFindingLink.h"

// The way-finding link reader and the link target of an HTML text, on arbitrary text: the id
// is a part of the link, the target a part of the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 4096;
  if (size > kMaxInput) return 0;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const town::WayFindingLink link = town::WayFindingLink::parse(text);
  if (link.id.size() > text.size()) std::abort();
  if (town::WayFindingLink::targetOf(text).size() > text.size()) std::abort();
  return 0;
}
