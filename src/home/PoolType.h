#pragma once

#include <map>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace home {

// The experience pool of the game configuration: the pool levels of `ExperiencePoolLevels`,
// each read on its first lookup, and the drug table read from `DanYaos`, which is then
// released.
class PoolType {
 public:
  // The `index` of the top drug grade.
  static constexpr int MAX_DRUG_LEVEL = 6;

  static void init();
  // The row of the player level; empty without one.
  static const core::CustomObject::Record& getExperiencePoolLevel(int level);
  // The drug of that grade; empty without one.
  static const core::CustomObject::Record& getDanYao(int index);
  static const std::vector<core::CustomObject::Record>& getDanYaoList() { return danYaoList; }

  static inline pugi::xml_node ExperiencePoolLevels_XML;
  // By drug index, and in row order.
  static inline std::map<int, core::CustomObject::Record> danYaos;
  static inline std::vector<core::CustomObject::Record> danYaoList;
};

}  // namespace home
