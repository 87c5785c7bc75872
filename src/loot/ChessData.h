#pragma once

#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"

namespace loot {

// The dice board's model.
class ChessData : public core::SubData {
 public:
  static constexpr int AWARD_TYPE_COUNT = 8;

  // Fills AWARD_TYPE_NAMES; run by LangManager::init once the language table is there.
  static void init();

  // The names of the award types, by type.
  static std::vector<std::string> AWARD_TYPE_NAMES;
};

}  // namespace loot
