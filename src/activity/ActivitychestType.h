#pragma once

#include <pugixml.hpp>

namespace activity {

// The active-value chests of the game configuration (section `Activitychests`), kept for their
// lookups.
class ActivitychestType {
 public:
  static void init();

  static inline pugi::xml_node Activitychests_XML;
};

}  // namespace activity
