#pragma once

#include <pugixml.hpp>

namespace progress {

// The daily guide and its kinds of the game configuration (sections `MiJis` and `MiJiTypes`), kept
// for their lookups.
class MiJiType {
 public:
  static void init();

  static inline pugi::xml_node MiJis_XML;
  static inline pugi::xml_node MiJiTypes_XML;
};

}  // namespace progress
