#pragma once

#include <string>

namespace battle {

// Texts of the family war's battle launcher.
class FamilyWarViewLang {
 public:
  // The loading text while a battle's resources load.
  static std::string LOAD_INFO();
};

}  // namespace battle
