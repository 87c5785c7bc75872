#pragma once

#include <string>

#include "platform/text/StyledText.h"

namespace platform {

// Writes styled text as HTML that HtmlParser reads back to the same runs: one <p> per
// paragraph, a <font> with face, size, colour and letter spacing around every run, and
// <textformat> for paragraph spacing that is not zero.
class HtmlWriter {
 public:
  static std::string write(const StyledText& text);
};

}  // namespace platform
