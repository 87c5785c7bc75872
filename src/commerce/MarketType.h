#pragma once

#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace commerce {

// The market levels of the game configuration (section `MarketLevels`, rows `MarketLevel` by
// `level`).
class MarketType {
 public:
  static const std::vector<std::string>& MarketLevel_DATA_FORMAT();

  static void init();
  // The level's row, read on its first request and kept; `times` is in seconds. One shared
  // empty record for a level without a row.
  static const core::CustomObject::Record& getMarketLevel(int level);
};

}  // namespace commerce
