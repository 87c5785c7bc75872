#pragma once

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace formation::dantiao {

// Centres a window on its stage, as far as the max sizes reach, on whole pixels by its
// scaled size; off stage it stays put.
inline void centreWindow(platform::DisplayObject& root, int maxWidth, int maxHeight) {
  const platform::Stage* stage = root.stage();
  if (stage == nullptr) return;
  const double w = std::min(maxWidth, stage->stageWidth());
  const double h = std::min(maxHeight, stage->stageHeight());
  root.setX(static_cast<int>((w - root.width()) / 2));
  root.setY(static_cast<int>((h - root.height()) / 2));
}

}  // namespace formation::dantiao
