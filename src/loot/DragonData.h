#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"

namespace loot {

// The dragon caves' model.
class DragonData : public core::SubData {
 public:
  // Fills AwardNames and Tips; run by LangManager::init once the language table is there.
  static void init();

  // The names of the award kinds, by kind.
  static std::vector<std::string> AwardNames;
  // Cave result code to its tip.
  static std::map<std::int32_t, std::string> Tips;
};

}  // namespace loot
