#pragma once

#include <pugixml.hpp>

namespace activity {

// The active-value events of the game configuration (section `ActiveEvents`), kept for their
// lookups.
class ActiveValueType {
 public:
  static void init();

  static inline pugi::xml_node ActiveEvents_XML;
};

}  // namespace activity
