#pragma once

#include <string>

namespace crafting {

// The recruit windows' texts. FamePet carries a step's reputation ($<1>), NeedFameAlso the
// reputation still missing ($<1>).
class PetRecruitLang {
 public:
  static std::string Help();
  static std::string Grow();
  static std::string Attack();
  static std::string Defense();
  static std::string Hp();
  static std::string FamePet();
  static std::string FameLack();
  static std::string NeedFameAlso();
  static std::string TakeLevelTxtTip();
};

}  // namespace crafting
