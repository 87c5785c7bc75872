#pragma once

#include <string_view>

namespace devserver {

// The server's own test of a role name, independent of the client's checks: valid UTF-8,
// 1 to 6 characters, no control characters or blanks at the ends, at most 4 ASCII digits and
// none of the reserved words.
class NameCheck {
 public:
  static constexpr std::size_t MAX_CHARACTERS = 6;
  static constexpr std::size_t MAX_DIGITS = 4;

  static bool acceptable(std::string_view name);
};

}  // namespace devserver
