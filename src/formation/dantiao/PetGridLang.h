#pragma once

#include <string>

namespace formation::dantiao {

// Texts of the line-up slot, read from the language table at every call.
class PetGridLang {
 public:
  static std::string Unopen();
};

}  // namespace formation::dantiao
