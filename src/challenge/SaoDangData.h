#pragma once

#include <vector>

#include "core/mvc/registry/SubData.h"

namespace challenge {

// The sweep model, as far as others use it: whether a sweep or an elite sweep is running, and
// what the mission chooser hands the sweep windows.
class SaoDangData : public core::SubData {
 public:
  bool isSaoDanging = false;
  bool isHeroSaoDanging = false;
  // The normal mission to sweep.
  int missionId = 0;
  // The hero missions to sweep, in table order.
  std::vector<int> missionList;
};

}  // namespace challenge
