/*
 * Compiles a pattern into an ordered list of ranges, then tests a character by running through the
 * whole list, where the last match decides. An empty pattern accepts nothing.
 */
#include "platform/text/CharacterRestriction.h"

#include "platform/text/Utf8.h"

namespace platform {

CharacterRestriction::CharacterRestriction(const std::string& pattern) {
  const std::u32string p = toUtf32(pattern);
  bool accept = true;
  // Only the default is set here; the loop reads the same "^" again and switches to refusing.
  if (!p.empty() && p[0] == U'^') m_acceptByDefault = true;
  std::size_t i = 0;
  auto next = [&](bool& escaped) {
    escaped = p[i] == U'\\' && i + 1 < p.size();
    if (escaped) ++i;
    return p[i++];
  };
  while (i < p.size()) {
    bool escaped = false;
    const char32_t c = next(escaped);
    if (!escaped && c == U'^') {
      accept = !accept;
      continue;
    }
    char32_t last = c;
    // A "-" at the very end is no range, so "a-" accepts "a" and "-".
    if (i + 1 < p.size() && p[i] == U'-') {
      ++i;
      bool lastEscaped = false;
      last = next(lastEscaped);
    }
    // A reversed range such as "9-0" is dropped.
    if (last < c) continue;
    m_items.push_back({c, last, accept});
  }
}

bool CharacterRestriction::allows(char32_t c) const {
  bool allowed = m_acceptByDefault;
  for (const Item& item : m_items) {
    if (c >= item.first && c <= item.last) allowed = item.accept;
  }
  return allowed;
}

char32_t CharacterRestriction::filter(char32_t c) const {
  if (allows(c)) return c;
  char32_t other = 0;
  if (c >= U'a' && c <= U'z') other = c - U'a' + U'A';
  if (c >= U'A' && c <= U'Z') other = c - U'A' + U'a';
  return other && allows(other) ? other : 0;
}

}  // namespace platform
