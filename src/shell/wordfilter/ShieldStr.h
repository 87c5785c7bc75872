#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shell {

// The banned-word filter: one multi-pattern automaton over the banned words, filled once at
// start-up and read on every typed text. Matching reads characters (code points), ignores
// case and skips spaces (U+0020, U+3000) inside a text; every listed word is found wherever it
// starts, also inside or across another match. Masks count 16-bit text units.
class ShieldStr {
 public:
  static ShieldStr& getInstance();

  // Splits text at separator; each word, lower-cased and stripped of leading spaces, enters
  // the index. A word with a space left inside or at its end is kept but never matches, as
  // texts are matched without their spaces.
  void unCompress1(std::string_view text, std::string_view separator);

  // The text with each banned-word span (the spaces inside it included) replaced by one "*"
  // per 16-bit text unit, so its length in those units stays; unchanged when nothing matches.
  std::string checkStr1(std::string_view text) const;
  // Whether checkStr1 would mask anything.
  bool hasShieldStr1(std::string_view text) const;

  // The word, as given, ends a banned word of the index.
  bool isWord(const std::string& word) const;
  // Distinct first characters of the indexed words.
  std::size_t headCount() const;
  // Forgets every word.
  void clear();

 private:
  struct SNode {
    std::uint32_t parent = 0;
    char32_t character = 0;  // the edge from parent
    std::uint32_t depth = 0;
    std::uint32_t fail = 0;  // the node of the longest proper suffix that is in the trie
    bool canEnd = false;     // a word ends here
    // Length of the longest word that ends here or at a node of the failure chain.
    std::uint32_t longest = 0;
  };

  struct Edge {
    char32_t character;
    std::uint32_t node;
  };
  using EdgeIndex = std::unordered_map<std::uint64_t, std::uint32_t>;  // (node, character) → child

  std::uint32_t child(std::uint32_t node, char32_t c) const;
  std::uint32_t step(std::uint32_t node, char32_t c) const;
  void addWord(const std::u32string& word, EdgeIndex& index);
  void layOut();
  void link();
  // Calls found(first, last) with the character indices of the longest word ending at each
  // matching position of chars, in order of last; stops when found returns false.
  template <class Found>
  void scan(const std::u32string& chars, Found found) const;

  std::vector<SNode> m_nodes{SNode{}};  // the root first
  // The transitions, flat: node n's children are m_edges[m_firstEdge[n] .. m_firstEdge[n + 1])
  // by ascending character, and the root's child for each basic-plane character is also in
  // m_rootRow (the root itself where there is none). Empty while no word is indexed.
  std::vector<std::uint32_t> m_firstEdge;
  std::vector<Edge> m_edges;
  // Per node, bit (character % 64) is set for each of its children: most misses stop there.
  std::vector<std::uint64_t> m_childBits;
  std::vector<std::uint32_t> m_rootRow;
};

}  // namespace shell
