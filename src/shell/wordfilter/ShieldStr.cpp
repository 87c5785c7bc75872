#include "shell/wordfilter/ShieldStr.h"

#include <algorithm>
#include <glib.h>
#include <numeric>

#include "core/RunContext.h"
#include "platform/text/Utf8.h"

namespace shell {

namespace {

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr std::uint32_t kRoot = 0;
constexpr char32_t kRowSize = 0x10000;  // the root's row covers the basic plane

std::uint64_t edgeKey(std::uint32_t node, char32_t c) {
  return (static_cast<std::uint64_t>(node) << 32) | c;
}

// The bytes a character takes in UTF-8.
std::size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

bool isSpace(char32_t c) { return c == U' ' || c == kIdeographicSpace; }

// The simple one-to-one Unicode mapping, so a lower-cased text keeps its length. ASCII and the
// caseless run from the CJK symbols to the unified ideographs (U+3000 to U+9FFF), most of a
// chat text, are mapped here without a call into the Unicode tables.
char32_t lower(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
  if (c >= 0x3000 && c < 0xA000) return c;
  return static_cast<char32_t>(g_unichar_tolower(c));
}

}  // namespace

ShieldStr& ShieldStr::getInstance() { return core::RunContext::current().get<ShieldStr>(); }

void ShieldStr::unCompress1(std::string_view text, std::string_view separator) {
  if (text.empty() || separator.empty()) return;
  EdgeIndex index;
  for (std::uint32_t i = 1; i < m_nodes.size(); ++i)
    index.emplace(edgeKey(m_nodes[i].parent, m_nodes[i].character), i);
  std::size_t start = 0;
  for (;;) {
    const std::size_t cut = text.find(separator, start);
    std::u32string word = platform::toUtf32(text.substr(start, cut - start));
    for (char32_t& c : word) c = lower(c);
    const auto first = word.find_first_not_of(U" \u3000");
    if (first != std::u32string::npos) addWord(word.substr(first), index);
    if (cut == std::string_view::npos) break;
    start = cut + separator.size();
  }
  layOut();
  link();
}

void ShieldStr::addWord(const std::u32string& word, EdgeIndex& index) {
  std::uint32_t node = kRoot;
  for (const char32_t c : word) {
    const auto [at, added] =
        index.try_emplace(edgeKey(node, c), static_cast<std::uint32_t>(m_nodes.size()));
    if (added) {
      SNode next;
      next.parent = node;
      next.character = c;
      next.depth = m_nodes[node].depth + 1;
      m_nodes.push_back(next);
    }
    node = at->second;
  }
  m_nodes[node].canEnd = true;
}

// Numbers the nodes level by level, so that the shallow nodes most steps visit lie together and
// a node's failure link comes before it; then lays every node's children out in one array,
// grouped by parent and sorted by character, and fills the root's row of basic-plane characters.
void ShieldStr::layOut() {
  std::vector<std::uint32_t> order(m_nodes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::uint32_t x, std::uint32_t y) {
    return m_nodes[x].depth < m_nodes[y].depth;
  });
  std::vector<std::uint32_t> number(m_nodes.size());
  for (std::uint32_t k = 0; k < order.size(); ++k) number[order[k]] = k;
  std::vector<SNode> nodes;
  nodes.reserve(m_nodes.size());
  for (const std::uint32_t old : order) {
    nodes.push_back(m_nodes[old]);
    nodes.back().parent = number[nodes.back().parent];
  }
  m_nodes = std::move(nodes);

  m_firstEdge.assign(m_nodes.size() + 1, 0);
  for (std::uint32_t i = 1; i < m_nodes.size(); ++i) ++m_firstEdge[m_nodes[i].parent + 1];
  for (std::size_t n = 1; n < m_firstEdge.size(); ++n) m_firstEdge[n] += m_firstEdge[n - 1];
  m_edges.resize(m_nodes.size() - 1);
  std::vector<std::uint32_t> filled(m_firstEdge.begin(), m_firstEdge.end() - 1);
  for (std::uint32_t i = 1; i < m_nodes.size(); ++i)
    m_edges[filled[m_nodes[i].parent]++] = Edge{m_nodes[i].character, i};
  for (std::size_t n = 0; n < m_nodes.size(); ++n) {
    std::sort(m_edges.begin() + m_firstEdge[n], m_edges.begin() + m_firstEdge[n + 1],
              [](const Edge& x, const Edge& y) { return x.character < y.character; });
  }
  m_childBits.assign(m_nodes.size(), 0);
  for (std::uint32_t i = 1; i < m_nodes.size(); ++i)
    m_childBits[m_nodes[i].parent] |= std::uint64_t{1} << (m_nodes[i].character % 64);
  m_rootRow.assign(m_nodes.size() > 1 ? kRowSize : 0, kRoot);
  for (std::uint32_t e = m_firstEdge[kRoot]; e < m_firstEdge[kRoot + 1]; ++e) {
    if (m_edges[e].character < kRowSize) m_rootRow[m_edges[e].character] = m_edges[e].node;
  }
}

// Failure links and outputs in node order: a node's link lies on a shallower level, so it is
// done before the node.
void ShieldStr::link() {
  for (std::uint32_t i = 1; i < m_nodes.size(); ++i) {
    SNode& node = m_nodes[i];
    node.fail = node.parent == kRoot ? kRoot : step(m_nodes[node.parent].fail, node.character);
    node.longest = node.canEnd ? node.depth : m_nodes[node.fail].longest;
  }
}

inline std::uint32_t ShieldStr::child(std::uint32_t node, char32_t c) const {
  if (node == kRoot && c < m_rootRow.size()) return m_rootRow[c];
  if (m_firstEdge.empty() || (m_childBits[node] >> (c % 64) & 1) == 0) return kRoot;
  const auto first = m_edges.begin() + m_firstEdge[node];
  const auto last = m_edges.begin() + m_firstEdge[node + 1];
  const auto found = std::lower_bound(
      first, last, c, [](const Edge& edge, char32_t wanted) { return edge.character < wanted; });
  return found != last && found->character == c ? found->node : kRoot;
}

// Down the failure chain to the first node with a child for c; the root's row ends the chain.
inline std::uint32_t ShieldStr::step(std::uint32_t node, char32_t c) const {
  for (; node != kRoot; node = m_nodes[node].fail) {
    if ((m_childBits[node] >> (c % 64) & 1) == 0) continue;
    if (const std::uint32_t next = child(node, c); next != kRoot) return next;
  }
  return child(kRoot, c);
}

template <class Found>
void ShieldStr::scan(const std::u32string& chars, Found found) const {
  if (m_nodes.size() == 1) return;
  std::uint32_t node = kRoot;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (isSpace(chars[i])) continue;
    node = step(node, lower(chars[i]));
    if (const std::uint32_t length = m_nodes[node].longest; length > 0) {
      // Back over the word's other characters, passing the spaces between them.
      std::size_t first = i;
      for (std::uint32_t counted = 1; counted < length;) counted += isSpace(chars[--first]) ? 0 : 1;
      if (!found(first, i)) return;
    }
  }
}

std::string ShieldStr::checkStr1(std::string_view text) const {
  const std::u32string chars = platform::toUtf32(text);
  // The masked spans, apart and in order. Spans come in order of their last character, and a
  // span may reach back over those before it, which it then takes in.
  struct Span {
    std::size_t first;
    std::size_t last;
  };
  std::vector<Span> spans;
  scan(chars, [&spans](std::size_t first, std::size_t last) {
    while (!spans.empty() && spans.back().last + 1 >= first) {
      first = std::min(first, spans.back().first);
      spans.pop_back();
    }
    spans.push_back({first, last});
    return true;
  });
  if (spans.empty()) return std::string(text);
  // One pass over the bytes: runs of unmasked characters are copied as they stand, a masked
  // character becomes one asterisk per 16-bit text unit (two outside the basic plane), and an
  // invalid byte, which decoded as U+FFFD, is written as U+FFFD.
  static constexpr std::string_view kReplacement = "\uFFFD";
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;  // bytes of text written so far
  std::size_t at = 0;      // where chars[i] starts in text
  auto span = spans.begin();
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    const bool masked = span != spans.end() && i >= span->first;
    const bool broken = c == 0xFFFD && text.substr(at, kReplacement.size()) != kReplacement;
    const std::size_t length = broken ? 1 : utf8Length(c);
    if (masked || broken) {
      out.append(text.substr(copied, at - copied));
      if (masked)
        out.append(c > 0xFFFF ? 2 : 1, '*');
      else
        out.append(kReplacement);
      copied = at + length;
    }
    if (masked && i == span->last) ++span;
    at += length;
  }
  out.append(text.substr(copied));
  return out;
}

bool ShieldStr::hasShieldStr1(std::string_view text) const {
  bool found = false;
  scan(platform::toUtf32(text), [&](std::size_t, std::size_t) {
    found = true;
    return false;
  });
  return found;
}

bool ShieldStr::isWord(const std::string& word) const {
  std::uint32_t node = kRoot;
  for (const char32_t c : platform::toUtf32(word)) {
    node = child(node, c);
    if (node == kRoot) return false;
  }
  return node != kRoot && m_nodes[node].canEnd;
}

std::size_t ShieldStr::headCount() const {
  std::size_t heads = 0;
  for (const SNode& node : m_nodes) heads += node.depth == 1 ? 1 : 0;
  return heads;
}

void ShieldStr::clear() {
  m_nodes.assign(1, SNode{});
  m_firstEdge.clear();
  m_edges.clear();
  m_childBits.clear();
  m_rootRow.clear();
}

}  // namespace shell
