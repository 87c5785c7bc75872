#pragma once

#include <pugixml.hpp>

namespace progress {

// The goal chain of the game configuration (section `HeLuoShiKes`), kept for their lookups.
class HeLuoType {
 public:
  static void init();

  static inline pugi::xml_node HeLuoShiKes_XML;
};

}  // namespace progress
