#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/display/declarations.h"

namespace platform {

// What a frame pulse reaches, kept as it changes so a pulse costs what is alive: the clips that
// may advance (playing with more than one frame, or with the current frame's script to run) and
// the objects that listen for ENTER_FRAME, each by serial. A pulse advances the clips that
// existed when it began, in creation order (one made active during the pulse by a script is
// reached when its turn comes), then sends ENTER_FRAME to the objects that listened once the
// clips were done, in creation order. The lists belong to the thread, as the display list does.
class FramePulse {
 public:
  // One pulse over every stage of the thread.
  static void run();

  // A clip's playhead or timeline changed: it may advance on the next pulse.
  static void clipMayAdvance(MovieClip& clip);
  // The object's first ENTER_FRAME listener came (true) or its last went (false).
  static void setListening(DisplayObject& object, bool listening);
  // The object goes: it leaves both lists.
  static void forget(std::uint64_t serial);

  // For tests: how many clips and listening objects a pulse would reach.
  static std::size_t clipCount();
  static std::size_t listenerCount();
};

}  // namespace platform
