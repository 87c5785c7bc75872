#pragma once

#include <string>

namespace familywar {

// The bracket window's loading text.
class FamilyWarBettingViewLang {
 public:
  static std::string LOAD_INFO();
};

}  // namespace familywar
