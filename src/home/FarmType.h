#pragma once

#include <pugixml.hpp>

namespace home {

// The farm levels, fields and crops of the game configuration (sections `FarmLevels`, `Fields` and
// `Crops`), kept for their lookups.
class FarmType {
 public:
  static void init();

  static inline pugi::xml_node FarmLevels_XML;
  static inline pugi::xml_node Fields_XML;
  static inline pugi::xml_node Crops_XML;
};

}  // namespace home
