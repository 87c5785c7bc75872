#pragma once

#include <pugixml.hpp>

namespace fatecard {

// The special icons of the game configuration (section `SpecialIcons`), kept for their lookups.
class SpecialIconsType {
 public:
  static void init();

  static inline pugi::xml_node SpecialIcons_XML;
};

}  // namespace fatecard
