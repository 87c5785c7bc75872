#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace support {

// A press and release at the centre of the object's bounds, through the stage's input router,
// as a player's tap.
inline void tapCentre(platform::Stage& stage, const platform::DisplayObject& object) {
  const auto bounds = object.getBounds(&stage);
  const double x = bounds.x + bounds.width / 2;
  const double y = bounds.y + bounds.height / 2;
  stage.input().pointerDown(x, y);
  stage.input().pointerUp(x, y);
}

// The pointer comes over the object's centre first, as a mouse does, then the tap.
inline void pointAndTap(platform::Stage& stage, const platform::DisplayObject& object) {
  const auto bounds = object.getBounds(&stage);
  stage.input().pointerMove(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
  tapCentre(stage, object);
}

}  // namespace support
