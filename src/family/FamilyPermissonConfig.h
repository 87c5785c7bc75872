#pragma once

#include <pugixml.hpp>

namespace family {

// The family permissions of the game configuration (section `FamilyPermissions`), kept for their
// lookups.
class FamilyPermissonConfig {
 public:
  static void init();

  static inline pugi::xml_node FamilyPermissions_XML;
};

}  // namespace family
