#pragma once

#include <pugixml.hpp>

namespace familywar {

// The family guardians of the game configuration (section `FamilyBosses`), kept for their
// lookups.
class FamilyGuardType {
 public:
  static void init();

  static inline pugi::xml_node FamilyBosses_XML;
};

}  // namespace familywar
