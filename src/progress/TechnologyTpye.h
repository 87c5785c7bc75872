#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace progress {

// The research of the game configuration: the technology table read from `Technologys`, which
// is then released, each technology's level rows from the section its row names, and the
// science museum's rows of `SciencemuseumLevels`. Level rows are read on first request and kept.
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
  static constexpr int BEAD_COUNT = 5;

  // One level row of a technology: what going on to the next level costs and takes, and the
  // bonus reached at this level. Missing numbers read 0.
  struct Detail {
    int level = 0;
    int times = 0;  // seconds
    int costMoney = 0;
    std::array<int, BEAD_COUNT> costLZ{};  // metal, wood, water, fire, earth
    int prosperity = 0;
    int effectValue = 0;
    std::vector<std::string> buildingLimit;
  };

  static void init();

  // The technology's row (texts); null for an id the table lacks.
  static const core::CustomObject::Record* getTechnology(int id);
  // The level row, read once; an empty row of that level when the configuration has none.
  static const Detail& getTechnologyDetail(int id, int level);
  // The science museum's row of the level with `times` and `reduceTime` in seconds and
  // `reduceTimeStr`; empty for a level without a row.
  static const core::CustomObject::Record& getScienceMuseumLevels(int level);
  // Every technology row, in id order.
  static std::vector<const core::CustomObject::Record*> getAllTechnologys();
  // The text shown in front of a technology's effect value; "" for an id without one.
  static std::string effectText(int id);

  static inline pugi::xml_node SciencemuseumLevels_XML;
  // By id: id, name, openlevel, icon, effectType and TechonologyDetaillConfig as texts, an
  // empty config and effectTypeName, the name of the id's technology constant.
  static inline std::map<int, core::CustomObject::Record> technologys;

 private:
  static inline std::map<std::pair<int, int>, Detail> s_details;
  static inline std::map<int, core::CustomObject::Record> s_museumLevels;
};

}  // namespace progress
