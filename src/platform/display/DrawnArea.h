#pragma once

#include <cstdint>

#include "platform/display/Rectangle.h"

namespace platform {

// Where an object and its subtree last drew on the stage, as the stage's renderer recorded
// it, with the object's revisions then: a change redraws only the pixels it touches.
struct DrawnArea {
  const void* recorder = nullptr;  // the renderer that wrote it; nullptr before any
  std::uint64_t epoch = 0;         // the recorder's epoch then; an older one is stale
  std::uint64_t selfRevision = 0;
  std::uint64_t contentRevision = 0;
  bool hidden = false;  // not drawn: invisible, see-through, flattened or a mask
  bool shown = false;   // whether area holds pixels drawn on the stage
  Rectangle area;      // stage pixels, whole, with the spread of filters
};

}  // namespace platform
