#pragma once

#include <string>

namespace progress {

// One goal of the goal chain as the HUD's panel shows it.
struct HeLuoInfo {
  std::string targetName;
  int statue = 0;  // one of HeLuoData's statuses
  std::string targetInfo;

  // The goal text; the full window's claimable and claimed suffixes come with that window.
  std::string getTargetInfo(bool /*forMini*/) const { return targetInfo; }
};

}  // namespace progress
