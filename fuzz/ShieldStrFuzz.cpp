// Reads arbitrary bytes as a banned-word list, a NUL, and a text (no NUL: the text is the
// list too). Masking keeps the text's length in characters, changes characters only into
// "*", and leaves the text untouched exactly when the test finds nothing.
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
  const std::u32string before = platform::toUtf32(text);
  const std::u32string after = platform::toUtf32(masked);
  if (before.size() != after.size()) std::abort();
  bool changed = false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (after[i] == before[i]) continue;
    if (after[i] != U'*') std::abort();
    changed = true;
  }
  if (!changed && masked.find('*') == std::string::npos) std::abort();
  return 0;
}
