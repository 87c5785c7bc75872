#pragma once

#include <pugixml.hpp>

namespace loot {

// The dragon attacks of the game configuration (section `DragonAttacks`), kept for their lookups.
class DragonAttackType {
 public:
  static void init();

  static inline pugi::xml_node DragonAttacks_XML;
};

}  // namespace loot
