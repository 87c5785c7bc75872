#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The fate-card stars of the game configuration (section `Mingpaistars`), kept for their lookups.
class MingpaiStarType {
 public:
  static void init();

  static inline pugi::xml_node Mingpaistars_XML;
};

}  // namespace fatecard
