#pragma once

#include <string>

namespace mission {

// Texts of the mission result window and the reward chest.
class MissionRewardViewLang {
 public:
  static std::string LoadAssets();
  static std::string LoadReward();
  static std::string GET_REWARD();
};

}  // namespace mission
