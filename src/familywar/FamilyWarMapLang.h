#pragma once

#include <string>

namespace familywar {

// Texts of the family war's scene.
class FamilyWarMapLang {
 public:
  // Written right after the revive countdown's seconds.
  static std::string FU_HUO();
};

}  // namespace familywar
