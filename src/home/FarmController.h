#pragma once

#include <string>
#include <vector>

#include "core/mvc/registry/SubController.h"
#include "home/FarmData.h"

namespace home {

// The farm's query object: the seeds offered with their tips.
class FarmController : public core::SubControllerWithOwnData<FarmData> {
 public:
  struct SeedEntry {
    int cropId = -1;
    int type = 0;
    std::string cropIcon;
    std::string tipStr;
  };

  // One entry per crop of SEED_ID_LIST, in its order.
  std::vector<SeedEntry> getSeedData();
  // The crop's seed tip (HTML lines): name by level colour, product, cycle, base yield, the
  // technology addition when above 0, and the total.
  std::string getTipStr(int cropId);
};

}  // namespace home
