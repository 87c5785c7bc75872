#pragma once

#include <string>

namespace mission {

// Texts of the mission chooser and its boxes.
class ChooseMissionLang {
 public:
  // Caption of the action-point cost of a normal mission.
  static std::string HP_EXPENSE();
  // Caption of the item awards, "物品".
  static std::string ITEM();
  // Caption of the prestige award, "声望".
  static std::string FRAM();
  // Caption of the coin award, "银币".
  static std::string COIN();
  // Hover text of the hero bar's reset button.
  static std::string REFRESH();
};

}  // namespace mission
