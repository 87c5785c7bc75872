#pragma once

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace crafting {

// The forge: manufacture, strengthening and maker levels of the game configuration (sections
// `EquipManufactures`, `EquipStrengthens` and `EquipMakerLevels`), kept for their lookups.
class UpgradeType {
 public:
  static void init();

  // The `EquipStrengthen` row of a strengthen level with every attribute as text, cached
  // by level; its `strengthen` is the percentage the level adds to an equipment's base life,
  // attack and defence. One shared empty record for every level without a row.
  static const core::CustomObject::Record& getStrengthen(int level);

  static inline pugi::xml_node EquipManufactures_XML;
  static inline pugi::xml_node EquipStrengthens_XML;
  static inline pugi::xml_node EquipMakerLevels_XML;
};

}  // namespace crafting
