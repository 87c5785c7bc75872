#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The fate-card cells of the game configuration (section `Mingpaicells`), kept for their lookups.
class MingPaiCellType {
 public:
  static void init();

  static inline pugi::xml_node Mingpaicells_XML;
};

}  // namespace fatecard
