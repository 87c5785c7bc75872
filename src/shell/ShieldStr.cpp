/*
 * Builds and queries an index of words by their prefixes. unCompress1() cuts the text into words,
 * normalises them and passes them to addWord(), which makes each prefix a key of m_nodes; isWord()
 * then needs a single lookup. Words add up over several calls until clear().
 */
#include "shell/ShieldStr.h"

#include <algorithm>
#include <cctype>

namespace shell {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// Length of the UTF-8 character that starts with the byte; 1 for a stray byte.
std::size_t charLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string_view stripLeadingBlanks(std::string_view word) {
  for (;;) {
    if (word.starts_with(' ')) {
      word.remove_prefix(1);
    } else if (word.starts_with(kIdeographicSpace)) {
      word.remove_prefix(kIdeographicSpace.size());
    } else {
      return word;
    }
  }
}

std::string lower(std::string_view text) {
  std::string out(text);
  // The inner cast is needed: std::tolower is undefined for negative values, which non-ASCII bytes
  // have where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

ShieldStr& ShieldStr::getInstance() {
  static ShieldStr instance;
  return instance;
}

void ShieldStr::unCompress1(std::string_view text, std::string_view separator) {
  if (text.empty() || separator.empty()) return;
  std::size_t start = 0;
  for (;;) {
    const std::size_t cut = text.find(separator, start);
    // For the last word `cut` is npos, and the length then reaches past the end, so substr() takes
    // all that remains. Empty words between adjoining separators are dropped by addWord().
    addWord(lower(stripLeadingBlanks(text.substr(start, cut - start))));
    if (cut == std::string_view::npos) return;
    start = cut + separator.size();
  }
}

void ShieldStr::addWord(std::string_view word) {
  if (word.empty()) return;
  std::string prefix;
  for (std::size_t i = 0; i < word.size();) {
    // Bounded by the bytes left, so a character cut off at the end of the word is taken as it is.
    const std::size_t length =
        std::min(charLength(static_cast<unsigned char>(word[i])), word.size() - i);
    const std::string character(word.substr(i, length));
    if (prefix.empty()) {
      m_heads.insert(character);
    } else {
      m_nodes[prefix].next.insert(character);
    }
    prefix += character;
    m_nodes[prefix];
    i += length;
  }
  // Adding "ab" creates the nodes "a" and "ab" but marks just "ab", so isWord("a") stays false
  // unless "a" is added too.
  m_nodes[prefix].end = true;
}

bool ShieldStr::isWord(const std::string& word) const {
  const auto found = m_nodes.find(word);
  return found != m_nodes.end() && found->second.end;
}

void ShieldStr::clear() {
  m_heads.clear();
  m_nodes.clear();
}

}  // namespace shell
