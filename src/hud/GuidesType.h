#pragma once

#include <pugixml.hpp>

namespace hud {

// The tutorial guides of the game configuration (section `Guides`), kept for their lookups.
class GuidesType {
 public:
  static void init();

  static inline pugi::xml_node Guides_XML;
};

}  // namespace hud
