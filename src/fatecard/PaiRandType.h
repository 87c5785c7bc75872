#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The card draws of the game configuration (section `PaiRands`), kept for their lookups.
class PaiRandType {
 public:
  static void init();

  static inline pugi::xml_node PaiRands_XML;
};

}  // namespace fatecard
