#include "loot/DragonCavesType.h"

#include "launcher/Config.h"

namespace loot {

void DragonCavesType::init() { DragonCaves_XML = launcher::Config::section("DragonCaves"); }

}  // namespace loot
