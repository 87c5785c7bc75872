/*
 * Adapts a signed size to the unsigned one that HtmlText::format takes.
 */
#include "core/utils/HtmlFormat.h"

#include <algorithm>

#include "core/utils/HtmlText.h"

namespace core {

std::string HtmlFormat::format(const std::string& text, std::int64_t size, std::uint32_t color,
                               bool bold, bool underline, const std::string& align) {
  // The clamp must precede the cast: -1 would otherwise wrap to 4294967295 and be written as a
  // size.
  const auto clamped = static_cast<std::uint32_t>(std::clamp<std::int64_t>(size, 0, UINT32_MAX));
  return HtmlText::format(text, clamped, color, "", bold, false, underline, "", align);
}

}  // namespace core
