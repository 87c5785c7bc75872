#pragma once

#include <pugixml.hpp>

namespace home {

// The market levels of the game configuration (section `MarketLevels`), kept for their lookups.
class MarketType {
 public:
  static void init();

  static inline pugi::xml_node MarketLevels_XML;
};

}  // namespace home
