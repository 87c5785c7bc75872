#pragma once

#include <string>

#include "platform/core/declarations.h"
#include "platform/display/declarations.h"

namespace battle {

// An effect attached to a unit: its sign (the key it is held under), the playing effect and
// the listeners the playback put on the effect (0 for none).
struct Stunting {
  std::string sign;
  platform::DisplayObjectPtr effect;
  platform::ListenerId enterFrame = 0;
  platform::ListenerId finishHandler = 0;
  platform::ListenerId middleHandler = 0;

  // Stops the effect, detaches the listeners given and takes the effect off its parent.
  void remove();
  // Detaches the "middle" and "finish" listeners and takes the effect off its parent; the
  // effect plays on.
  void release();
};

}  // namespace battle
