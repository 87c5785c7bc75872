#pragma once

#include <pugixml.hpp>

namespace activity {

// The activities of the game configuration (section `HuoDongs`), kept for their lookups.
class HuoDongType {
 public:
  static void init();

  static inline pugi::xml_node HuoDongs_XML;
};

}  // namespace activity
