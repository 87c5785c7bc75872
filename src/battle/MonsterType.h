#pragma once

#include <pugixml.hpp>

namespace battle {

// The monsters of the game configuration (section `Monsters`), kept for their lookups.
class MonsterType {
 public:
  static void init();

  static inline pugi::xml_node Monsters_XML;
};

}  // namespace battle
