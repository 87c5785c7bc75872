#include "family/FamilyLevelConfig.h"

#include "launcher/Config.h"

namespace family {

void FamilyLevelConfig::init() { FamilyLevelUps_XML = launcher::Config::section("FamilyLevelUps"); }

}  // namespace family
