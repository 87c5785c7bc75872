#pragma once

#include <pugixml.hpp>

namespace home {

// The watering counts of the game configuration (section `WaterCounts`), kept for their lookups.
class WaterCountType {
 public:
  static void init();

  static inline pugi::xml_node WaterCounts_XML;
};

}  // namespace home
