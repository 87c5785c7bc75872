#pragma once

#include "battle/display/CustomFrameClipDataFormat.h"

namespace battle {

// A strip format as a battle unit's action. The interval and the rate are recorded with the
// action; every clip keeps its own fixed pace.
struct ActionDataFormat : CustomFrameClipDataFormat {
  int frameInterval = 0;
  double frameRate = 0;
  // The frame number at which the action's callback runs; 0 for none.
  int targetActionFrame = 0;
};

}  // namespace battle
