#pragma once

#include <string>

namespace fatecard {

// Texts of the soul level-up window.
class MingHunUpLevelViewLang {
 public:
  // Shown while the window's movie loads.
  static std::string Loading();
};

}  // namespace fatecard
