#pragma once

#include "formation/DantTiaoType.h"

namespace formation::dantiao {

// What a wave panel shows: the wave's panel list and whether the player has passed it.
struct WaveList : DantTiaoType::PanelList {
  bool pass = false;
};

}  // namespace formation::dantiao
