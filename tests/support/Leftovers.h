#pragma once

#include <cstddef>
#include <ostream>

#include "platform/core/Loop.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace support {

// What a torn-down window could leave behind: listeners on the stage, anywhere on its display
// list and on the frame pulse, and the loop's pending delays.
struct Leftovers {
  std::size_t stage = 0;
  std::size_t displayList = 0;  // the stage included
  std::size_t frames = 0;
  std::size_t delays = 0;

  bool operator==(const Leftovers&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Leftovers& l) {
    return out << "{stage " << l.stage << ", display list " << l.displayList << ", frames "
               << l.frames << ", delays " << l.delays << "}";
  }
};

inline std::size_t listenersUnder(const platform::DisplayObject& object) {
  std::size_t count = object.listenerCount();
  if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
    for (int i = 0; i < container->numChildren(); ++i) {
      count += listenersUnder(*container->getChildAt(i));
    }
  }
  return count;
}

inline Leftovers leftovers(platform::Stage& stage) {
  return {stage.listenerCount(), listenersUnder(stage), stage.loop().frameEvents().listenerCount(),
          stage.loop().pendingTimeouts()};
}

}  // namespace support
