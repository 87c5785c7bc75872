#include "battle/MonsterType.h"

#include "launcher/Config.h"

namespace battle {

void MonsterType::init() { Monsters_XML = launcher::Config::section("Monsters"); }

}  // namespace battle
