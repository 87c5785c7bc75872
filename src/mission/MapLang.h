#pragma once

#include <string>

namespace mission {

// Texts of the scenes that the mission side owns.
class MapLang {
 public:
  // The practice panel's speed-up hover text; "$<1>" is the minutes left.
  static std::string PRACTICE_AT_ONCE();
};

}  // namespace mission
