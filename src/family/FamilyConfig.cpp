#include "family/FamilyConfig.h"

#include "launcher/Config.h"

namespace family {

void FamilyConfig::init() {
  using launcher::Config;
  FamilyConfigs_XML = Config::section("FamilyConfigs");
  FamilyPrays_XML = Config::section("FamilyPrays");
  familybets = Config::recordsBy("Familybets", "Familybet", "id", {"id", "money", "gold"});
}

}  // namespace family
