#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crafting/PetRecruitEntry.h"

namespace crafting {

// One row of the older recruit window: a reputation step with its pets.
struct PetRecruitRow {
  std::int64_t fame = 0;
  // The player's reputation reaches the step.
  bool open = false;
  // The least take level of the row's pets; empty for a row without pets.
  std::string takeLevel;
  std::vector<PetRecruitEntry> list;
};

}  // namespace crafting
