#pragma once

#include <cstdint>
#include <string>

namespace core {

// HtmlText::format with a signed size (below 0: no size attribute) and no font, italic or link.
class HtmlFormat {
 public:
  static std::string format(const std::string& text, std::int64_t size = -1,
                            std::uint32_t color = 0, bool bold = false, bool underline = false,
                            const std::string& align = "");
};

}  // namespace core
