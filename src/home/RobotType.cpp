#include "home/RobotType.h"

#include "launcher/Config.h"

namespace home {

void RobotType::init() {
  petExps_XML = launcher::Config::section("petExps");
  CultivationCenterLevels_XML = launcher::Config::section("CultivationCenterLevels");
  PetHookModes_XML = launcher::Config::section("PetHookModes");
  PetHookTimeModes_XML = launcher::Config::section("PetHookTimeModes");
}

}  // namespace home
