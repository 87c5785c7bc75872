#pragma once

#include <pugixml.hpp>

namespace commerce {

// The rankings of the game configuration (section `Ranks`), kept for their lookups.
class RankType {
 public:
  static void init();

  static inline pugi::xml_node Ranks_XML;
};

}  // namespace commerce
