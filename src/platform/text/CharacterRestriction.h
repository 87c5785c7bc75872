#pragma once

#include <string>
#include <vector>

namespace platform {

// The characters an input field accepts, in the runtime's restrict syntax: characters and
// ranges ("0-9A-Z"), "^" switching between accepting and refusing what follows ("^0-9" refuses
// digits, "A-Z^Q" accepts capitals but Q) and "\" escaping the next character ("\-", "\^",
// "\\"). A later item wins over an earlier one for the same character.
class CharacterRestriction {
 public:
  explicit CharacterRestriction(const std::string& pattern);

  bool allows(char32_t c) const;
  // c, or c in the other letter case when only that is accepted; 0 when neither is.
  char32_t filter(char32_t c) const;

 private:
  struct Item {
    char32_t first;
    char32_t last;
    bool accept;
  };

  bool m_acceptByDefault = false;
  std::vector<Item> m_items;
};

}  // namespace platform
