#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The fate-card groups of the game configuration (section `Mingpaigroups`), kept for their lookups.
class MingPaiGroupType {
 public:
  static void init();

  static inline pugi::xml_node Mingpaigroups_XML;
};

}  // namespace fatecard
