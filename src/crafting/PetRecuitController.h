#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/registry/SubController.h"

namespace crafting {

// The pets of the home's recruit list, as far as their reach is counted.
class PetRecuitController : public core::SubController {
 public:
  // Pet table ids the reachable count leaves out.
  static constexpr int UnTipPet[] = {1, 2};

  // The recruit list's pets whose required reputation and level the values reach.
  int getCanRecruitNumByFameAndLevel(std::int64_t reputation, std::int64_t level);

 private:
  struct Entry {
    int tableId = 0;
    std::int64_t fame = 0;       // the reputation needed
    std::int64_t takeLevel = 0;  // the level needed
  };

  // Built from the game configuration on first use.
  const std::vector<Entry>& entries();

  std::vector<Entry> m_entries;
  bool m_built = false;
};

}  // namespace crafting
