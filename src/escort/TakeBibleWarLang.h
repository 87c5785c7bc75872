#pragma once

#include <string>

namespace escort {

// Texts of the escort robbing battle, read from the language table at every call.
class TakeBibleWarLang {
 public:
  // The award line: "$<1>" the coins, "$<2>" the reputation.
  static std::string Award();
};

}  // namespace escort
