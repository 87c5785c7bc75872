#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"

namespace platform {

// Reads the HTML subset of text fields into styled runs: <font face size color letterspacing>
// (also "font" for face, as the game's own fragments write it; a size with a sign is relative),
// <b>, <i>, <u>, <a href target>, <p align>, <br>, <textformat leading indent leftmargin
// rightmargin> and the character entities. Attribute values may be double-quoted,
// single-quoted or bare. Unknown tags are skipped, unclosed tags close at the end, and no
// input makes it fail.
class HtmlParser {
 public:
  // `base` is the format of text outside any tag; its unset fields stay unset.
  static StyledText parse(std::string_view html, const TextFormat& base);

  // A colour attribute: one hexadecimal number after "#" or "0x" ("#ff00" is 0x00FF00), or a
  // decimal number without a prefix. Empty when no digit follows.
  static std::optional<std::uint32_t> parseColor(std::string_view value);
};

}  // namespace platform
