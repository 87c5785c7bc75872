#pragma once

#include <istream>
#include <string>

#include "platform/formats/Lzma.h"

namespace shieldpack {

// Builds the banned-word file "shield.dat" from a plain word list: the words joined by "||"
// in one UTF-8 text, compressed as an LZMA-alone stream whose header holds the real size.
class ShieldPacker {
 public:
  static constexpr const char* SEPARATOR = "||";

  // One word per line; blanks around a word, blank lines and lines starting with '#' are
  // left out.
  static std::string joinWords(std::istream& list);
  static platform::Lzma::Result pack(const std::string& text);
};

}  // namespace shieldpack
