#pragma once

#include <pugixml.hpp>

namespace character {

// The reputation levels of the game configuration (section `ReputationLevels`), kept for their
// lookups.
class ReputationType {
 public:
  static void init();

  static inline pugi::xml_node ReputationLevels_XML;
};

}  // namespace character
