#pragma once

#include <pugixml.hpp>

namespace crafting {

// The forge: manufacture, strengthening and maker levels of the game configuration (sections
// `EquipManufactures`, `EquipStrengthens` and `EquipMakerLevels`), kept for their lookups.
class UpgradeType {
 public:
  static void init();

  static inline pugi::xml_node EquipManufactures_XML;
  static inline pugi::xml_node EquipStrengthens_XML;
  static inline pugi::xml_node EquipMakerLevels_XML;
};

}  // namespace crafting
