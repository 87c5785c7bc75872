#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace challenge {

// The tower floors of the game configuration (section `PaTas`), kept for their lookups with
// the attributes a floor record copies.
class TowerType {
 public:
  static void init();

  static inline pugi::xml_node PaTas_XML;
  static inline std::vector<std::string> dataFormat;
};

}  // namespace challenge
