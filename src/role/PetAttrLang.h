#pragma once

#include <string>

namespace role {

// A pet's growth-rate tips: GROW_POINT_REWARD carries the attack, defence and HP rates
// ($<1> to $<3>), the three others one rate each ($<1>).
class PetAttrLang {
 public:
  static std::string NOT_EXIST();
  static std::string GROW_POINT_REWARD();
  static std::string ATTACK_RATE_REWARD();
  static std::string DEFENSE_RATE_REWARD();
  static std::string HP_RATE_REWARD();
};

}  // namespace role
