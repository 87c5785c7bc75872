#include "familywar/FamilyIncenseType.h"

#include "launcher/Config.h"

namespace familywar {

void FamilyIncenseType::init() {
  jossSticks = launcher::Config::recordsBy(
      "FamilyJossSticks", "FamilyJossStick", "model",
      {"model", "vipLevel", "costmoneytype", "costrate", "rewardrate", "reputationrewardrate"});
}

}  // namespace familywar
