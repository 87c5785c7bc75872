#pragma once

#include <pugixml.hpp>

namespace activity {

// The login chests of the game configuration (section `LoginChests`), kept for their lookups.
class LoginChestsType {
 public:
  static void init();

  static inline pugi::xml_node LoginChests_XML;
};

}  // namespace activity
