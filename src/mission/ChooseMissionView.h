#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace mission {

// The mission chooser as the town's portals open it (`chooseMission` of the view root).
class ChooseMissionView : public core::PlaceholderView {
 public:
  static constexpr int NORMAL = 1;
  static constexpr int HERO = 2;
  // The missions listed when it opens; set before show and never reset, so during a mission's
  // battles it tells that mission's kind.
  int missionType = NORMAL;
};

}  // namespace mission
