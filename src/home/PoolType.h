#pragma once

#include <map>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace home {

// The experience pool of the game configuration: `ExperiencePoolLevels` kept for its
// lookups, and the drug table read from `DanYaos`, which is then released.
class PoolType {
 public:
  static void init();

  static inline pugi::xml_node ExperiencePoolLevels_XML;
  // By drug index, and in row order.
  static inline std::map<int, core::CustomObject::Record> danYaos;
  static inline std::vector<core::CustomObject::Record> danYaoList;
};

}  // namespace home
