#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "crafting/PetRecruitEntry.h"

namespace crafting {

// The recruit windows' list and the reachable count, from the recruit model's entries and the
// player's values of the moment.
class PetRecuitController : public core::SubController {
 public:
  // Pet table ids the reachable count leaves out.
  static constexpr int UnTipPet[] = {1, 2};

  // The offers up to the player's level, open or locked by reputation, highest take level
  // first, then highest reputation.
  std::vector<PetRecruitEntry> getPetRecruitList();
  // The offers whose reputation and take level the values reach, recruited or not, without
  // UnTipPet.
  int getCanRecruitNumByFameAndLevel(std::int64_t reputation, std::int64_t level);
};

}  // namespace crafting
