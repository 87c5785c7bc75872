// Reads arbitrary bytes as a banned-word list, a NUL, and a text (no NUL: the text is the
// list too). Masking keeps the text's length in 16-bit text units, changes characters only
// into "*", and leaves the text untouched exactly when the test finds nothing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "TwoParts.h"
#include "platform/text/Utf8.h"
#include "shell/wordfilter/ShieldStr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  const auto [list, second, split] = twoParts(data, size);
  const std::string_view text = split ? second : list;

  shell::ShieldStr filter;
  filter.unCompress1(list, "||");
  const std::string masked = filter.checkStr1(text);
  const bool found = filter.hasShieldStr1(text);
  if (!found) {
    if (masked != text) std::abort();
    return 0;
  }
  // Each masked character becomes one "*" per 16-bit text unit it takes.
  const std::u32string before = platform::toUtf32(text);
  const std::u32string after = platform::toUtf32(masked);
  bool changed = false;
  std::size_t j = 0;
  for (const char32_t c : before) {
    if (j < after.size() && after[j] == c) {
      ++j;
      continue;
    }
    const std::size_t units = c > 0xFFFF ? 2 : 1;
    for (std::size_t k = 0; k < units; ++k, ++j) {
      if (j >= after.size() || after[j] != U'*') std::abort();
    }
    changed = true;
  }
  if (j != after.size()) std::abort();
  if (!changed && masked.find('*') == std::string::npos) std::abort();
  return 0;
}
