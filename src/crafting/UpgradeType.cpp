#include "crafting/UpgradeType.h"

#include "launcher/Config.h"

namespace crafting {

void UpgradeType::init() {
  EquipManufactures_XML = launcher::Config::section("EquipManufactures");
  EquipStrengthens_XML = launcher::Config::section("EquipStrengthens");
  EquipMakerLevels_XML = launcher::Config::section("EquipMakerLevels");
}

}  // namespace crafting
