#pragma once

#include <pugixml.hpp>

namespace activity {

// The Zumo chests of the game configuration (section `Zumochests`), kept for their lookups.
class ZumochestsType {
 public:
  static void init();

  static inline pugi::xml_node Zumochests_XML;
};

}  // namespace activity
