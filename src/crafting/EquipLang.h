#pragma once

#include <string>

namespace crafting {

// The texts of the forge's panes.
class EquipLang {
 public:
  static std::string Strengthen();
  static std::string Cooling();
  static std::string UpLevel();
  static std::string Star();
  static std::string DropStarTip();
  static std::string StrengthenInfo();
};

}  // namespace crafting
