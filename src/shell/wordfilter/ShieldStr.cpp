#include "shell/wordfilter/ShieldStr.h"

#include <algorithm>
#include <glib.h>

#include "core/RunContext.h"
#include "platform/text/Utf8.h"

namespace shell {

namespace {

constexpr char32_t kIdeographicSpace = 0x3000;
constexpr std::uint32_t kRoot = 0;

bool isSpace(char32_t c) { return c == U' ' || c == kIdeographicSpace; }

// The simple one-to-one Unicode mapping, so a lower-cased text keeps its length.
char32_t lower(char32_t c) { return static_cast<char32_t>(g_unichar_tolower(c)); }

}  // namespace

ShieldStr& ShieldStr::getInstance() { return core::RunContext::current().get<ShieldStr>(); }

void ShieldStr::unCompress1(std::string_view text, std::string_view separator) {
  if (text.empty() || separator.empty()) return;
  std::size_t start = 0;
  for (;;) {
    const std::size_t cut = text.find(separator, start);
    std::u32string word = platform::toUtf32(text.substr(start, cut - start));
    for (char32_t& c : word) c = lower(c);
    const auto first = word.find_first_not_of(U" \u3000");
    if (first != std::u32string::npos) addWord(word.substr(first));
    if (cut == std::string_view::npos) break;
    start = cut + separator.size();
  }
  link();
}

void ShieldStr::addWord(const std::u32string& word) {
  std::uint32_t node = kRoot;
  for (const char32_t c : word) {
    const auto [at, added] =
        m_edges.try_emplace(edgeKey(node, c), static_cast<std::uint32_t>(m_nodes.size()));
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

// Failure links and outputs, shallow nodes first: a node's link lies on a shallower level.
void ShieldStr::link() {
  std::vector<std::vector<std::uint32_t>> levels;
  for (std::uint32_t i = 1; i < m_nodes.size(); ++i) {
    const std::uint32_t depth = m_nodes[i].depth;
    if (levels.size() < depth) levels.resize(depth);
    levels[depth - 1].push_back(i);
  }
  for (const auto& level : levels) {
    for (const std::uint32_t i : level) {
      SNode& node = m_nodes[i];
      node.fail = node.parent == kRoot ? kRoot : step(m_nodes[node.parent].fail, node.character);
      node.longest = node.canEnd ? node.depth : m_nodes[node.fail].longest;
    }
  }
}

std::uint32_t ShieldStr::child(std::uint32_t node, char32_t c) const {
  const auto found = m_edges.find(edgeKey(node, c));
  return found == m_edges.end() ? kRoot : found->second;
}

std::uint32_t ShieldStr::step(std::uint32_t node, char32_t c) const {
  for (;;) {
    const std::uint32_t next = child(node, c);
    if (next != kRoot || node == kRoot) return next;
    node = m_nodes[node].fail;
  }
}

template <class Found>
void ShieldStr::scan(const std::u32string& chars, Found found) const {
  if (m_edges.empty()) return;
  std::vector<std::size_t> read;  // indices of the characters fed to the automaton
  read.reserve(chars.size());
  std::uint32_t node = kRoot;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (isSpace(chars[i])) continue;
    read.push_back(i);
    node = step(node, lower(chars[i]));
    if (const std::uint32_t length = m_nodes[node].longest; length > 0) {
      if (!found(read[read.size() - length], i)) return;
    }
  }
}

std::string ShieldStr::checkStr1(std::string_view text) const {
  const std::u32string chars = platform::toUtf32(text);
  std::vector<bool> masked(chars.size());
  bool any = false;
  std::size_t maskedEnd = 0;  // spans end in increasing order: each character is masked once
  scan(chars, [&](std::size_t first, std::size_t last) {
    for (std::size_t i = std::max(first, maskedEnd); i <= last; ++i) masked[i] = true;
    maskedEnd = last + 1;
    any = true;
    return true;
  });
  if (!any) return std::string(text);
  // One asterisk per 16-bit text unit: a character outside the basic plane takes two.
  std::u32string out;
  out.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (!masked[i])
      out += chars[i];
    else
      out.append(chars[i] > 0xFFFF ? 2 : 1, U'*');
  }
  return platform::toUtf8(out);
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
  m_edges.clear();
}

}  // namespace shell
