#pragma once

#include <pugixml.hpp>

namespace family {

// The family level-ups of the game configuration (section `FamilyLevelUps`), kept for their
// lookups.
class FamilyLevelConfig {
 public:
  static void init();

  static inline pugi::xml_node FamilyLevelUps_XML;
};

}  // namespace family
