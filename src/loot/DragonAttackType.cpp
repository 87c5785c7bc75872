#include "loot/DragonAttackType.h"

#include "launcher/Config.h"

namespace loot {

void DragonAttackType::init() { DragonAttacks_XML = launcher::Config::section("DragonAttacks"); }

}  // namespace loot
