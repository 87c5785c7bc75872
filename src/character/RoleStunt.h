#pragma once

#include <map>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace character {

// The skills and buffs of the game configuration: section `skills` is kept for its lookups;
// the `buff` rows of `buffs` become the buff table, and the section is released.
class RoleStunt {
 public:
  static void init();

  static inline pugi::xml_node skills_XML;
  // By buff id: id, name, url, desc and skillaffect as texts.
  static inline std::map<int, core::CustomObject::Record> buffs;
};

}  // namespace character
