#pragma once

#include "platform/display/declarations.h"

namespace mission {

// The reward chest as the mission scene view drives it.
class IMissionChest {
 public:
  virtual ~IMissionChest() = default;
  // Plays the chest in from frame 1, not clickable until it waits on its open frame.
  virtual void initChest() = 0;
  // Plays the opening to the last frame.
  virtual void goto1() = 0;
  virtual platform::MovieClipPtr content() const = 0;
};

}  // namespace mission
