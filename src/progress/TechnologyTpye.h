#pragma once

#include <map>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace progress {

// The research of the game configuration: `SciencemuseumLevels` kept for its lookups, and
// the technology table read from `Technologys`, which is then released.
class TechnologyTpye {
 public:
  static constexpr int TECH_FARM_LZ_OWN_PRODUCE = 0;
  static constexpr int TECH_FARM_LZ_PUBLIC_PRODUCE = 1;
  static constexpr int TECH_PET_ATTACK = 2;
  static constexpr int TECH_PET_DEFENSE = 3;
  static constexpr int TECH_PET_HP = 4;
  static constexpr int TECH_POOL_EXP = 5;
  static constexpr int TECH_BUILDING_UPGRADE_TIME_COST = 6;
  static constexpr int TECH_BUILDING_UPGRADE_TLZ_COST = 7;

  static void init();

  static inline pugi::xml_node SciencemuseumLevels_XML;
  // By id: id, name, openlevel, icon, effectType and TechonologyDetaillConfig as texts, an
  // empty config and effectTypeName, the name of the id's technology constant.
  static inline std::map<int, core::CustomObject::Record> technologys;
};

}  // namespace progress
