#pragma once

#include <pugixml.hpp>

namespace role {

// The levels at which pets are gained of the game configuration (section `PetGetLevels`), kept for
// their lookups.
class PetGetLevel {
 public:
  static void init();

  static inline pugi::xml_node PetGetLevels_XML;
};

}  // namespace role
