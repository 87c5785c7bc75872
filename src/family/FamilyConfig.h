#pragma once

#include <map>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace family {

// The family settings of the game configuration: `FamilyConfigs` and `FamilyPrays` kept for
// their lookups, and the bet table read from `Familybets`.
class FamilyConfig {
 public:
  static void init();

  static inline pugi::xml_node FamilyConfigs_XML;
  static inline pugi::xml_node FamilyPrays_XML;
  // By betting step: id, money and gold as texts.
  static inline std::map<int, core::CustomObject::Record> familybets;
};

}  // namespace family
