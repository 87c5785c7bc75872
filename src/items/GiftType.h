#pragma once

#include <pugixml.hpp>

namespace items {

// The gift packs of the game configuration (section `GiftPacks`), kept for their lookups.
class GiftType {
 public:
  static void init();

  static inline pugi::xml_node GiftPacks_XML;
};

}  // namespace items
