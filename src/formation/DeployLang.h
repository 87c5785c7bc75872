#pragma once

#include <string>

namespace formation {

// Texts of the formation window, read from the language table at every call.
class DeployLang {
 public:
  // "$<1>" takes the level that opens a slot.
  static std::string OPEN_LIMIT();
};

}  // namespace formation
