#pragma once

#include <cstddef>

#include <pugixml.hpp>

namespace formation {

// The pet duel table of the game configuration (section `DanTiaos`), kept for its lookups.
class DantTiaoType {
 public:
  static void init();

  static inline pugi::xml_node DanTiaos_XML;
  // The number of rows of the section.
  static inline std::size_t SIZE = 0;
};

}  // namespace formation
