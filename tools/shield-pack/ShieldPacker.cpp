/*
 * Turns a word list into shield data in two steps that the caller chains: joinWords makes one
 * text, and pack compresses it.
 */
#include "ShieldPacker.h"

namespace shieldpack {

namespace {

// Includes '\r', so lists with Windows line ends leave no stray character on a word.
constexpr const char* kBlanks = " \t\r\n";

}  // namespace

std::string ShieldPacker::joinWords(std::istream& list) {
  std::string text;
  std::string line;
  while (std::getline(list, line)) {
    const auto first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos || line[first] == '#') continue;
    const auto last = line.find_last_not_of(kBlanks);
    // The lines " foo ", "#x" and "bar" give "foo||bar".
    if (!text.empty()) text += SEPARATOR;
    text += line.substr(first, last - first + 1);
  }
  return text;
}

platform::Lzma::Result ShieldPacker::pack(const std::string& text) {
  return platform::Lzma::encodeAlone(text.data(), text.size());
}

}  // namespace shieldpack
