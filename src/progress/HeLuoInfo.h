#pragma once

#include <string>

namespace progress {

// One goal of the goal chain: its position in the chain, its texts from the configuration and
// its status (one of HeLuoData's).
struct HeLuoInfo {
  int id = 0;
  std::string targetName;
  std::string targetInfo;  // the row's `targetDes`
  int statue = 0;

  // The goal text; the full form adds "（可领取）" to a claimable goal and "（已领取）" to a
  // claimed one.
  std::string getTargetInfo(bool forMini = false) const;
};

}  // namespace progress
