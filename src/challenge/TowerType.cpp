/*
 * Fills the shared tower section and attribute list when init() runs; until then both are empty.
 */
#include "challenge/TowerType.h"

#include "launcher/Config.h"

namespace challenge {

// Both are assigned, so a second call replaces them without doubling the list.
void TowerType::init() {
  PaTas_XML = launcher::Config::section("PaTas");
  dataFormat = {"id", "name", "monsterName", "monstermodel", "monsterPower", "item", "exp"};
}

}  // namespace challenge
