#pragma once

#include "battle/role/BossRole.h"

namespace battle {

// The boss "N_boss_heixuelong" of the monster table.
class BossHeiXueLong : public BossRole {
 public:
  // Filled from the boss's descriptor at the start of each battle; none after its clear.
  static FramesPtr& frames();

  explicit BossHeiXueLong(platform::Loop& loop, platform::BitmapDataPtr sheet = nullptr,
                          double frameRate = 0);
};

}  // namespace battle
