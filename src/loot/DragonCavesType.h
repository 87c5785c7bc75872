#pragma once

#include <pugixml.hpp>

namespace loot {

// The dragon caves of the game configuration (section `DragonCaves`), kept for their lookups.
class DragonCavesType {
 public:
  static void init();

  static inline pugi::xml_node DragonCaves_XML;
};

}  // namespace loot
