#pragma once

#include <map>

#include "core/CustomObject.h"

namespace familywar {

// The incense sticks of the game configuration: the `FamilyJossStick` rows of section
// `FamilyJossSticks`, by model.
class FamilyIncenseType {
 public:
  static void init();

  // model, vipLevel, costmoneytype, costrate, rewardrate and reputationrewardrate as texts.
  static inline std::map<int, core::CustomObject::Record> jossSticks;
};

}  // namespace familywar
