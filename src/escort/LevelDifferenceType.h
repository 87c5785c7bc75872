#pragma once

#include <pugixml.hpp>

namespace escort {

// The level differences of the escort run of the game configuration (section `LevelDifferences`),
// kept for their lookups.
class LevelDifferenceType {
 public:
  static void init();

  static inline pugi::xml_node LevelDifferences_XML;
};

}  // namespace escort
