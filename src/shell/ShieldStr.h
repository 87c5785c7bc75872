#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace shell {

// The banned-word filter: a prefix index of the banned words, filled once at start-up.
class ShieldStr {
 public:
  static ShieldStr& getInstance();

  // Splits text at separator; each word, lower-cased and stripped of leading blanks (space
  // and U+3000), enters the index character by character.
  void unCompress1(std::string_view text, std::string_view separator);

  // The word, as given, ends a banned word of the index.
  bool isWord(const std::string& word) const;
  std::size_t headCount() const { return m_heads.size(); }
  // Forgets every word.
  void clear();

 private:
  struct Node {
    std::set<std::string> next;  // the characters that continue this prefix
    bool end = false;
  };
  void addWord(std::string_view word);

  std::set<std::string> m_heads;
  std::unordered_map<std::string, Node> m_nodes;  // prefix → node
};

}  // namespace shell
