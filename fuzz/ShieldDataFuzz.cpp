// Arbitrary bytes as "shield.dat": refused, or a text no longer than the wrapper's size cap
// that the banned-word filter then takes as its list (when short).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "launcher/LoadView.h"
#include "platform/core/ByteArray.h"
#include "shell/wordfilter/ShieldStr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const auto text = launcher::LoadView::decodeShield(platform::ByteArray(data, size));
  if (!text) return 0;
  if (text->size() > launcher::LoadView::MAX_SHIELD_SIZE) std::abort();
  if (text->size() > kMaxInput) return 0;
  shell::ShieldStr filter;
  filter.unCompress1(*text, launcher::LoadView::SHIELD_SEPARATOR);
  (void)filter.checkStr1(*text);
  return 0;
}
