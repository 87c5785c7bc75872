#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The attribute names of the game configuration (section `AttrDatas`), kept for their lookups.
class AttrType {
 public:
  static void init();

  static inline pugi::xml_node AttrDatas_XML;
};

}  // namespace fatecard
