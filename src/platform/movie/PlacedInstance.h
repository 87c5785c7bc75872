#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/declarations.h"

namespace platform {

// What a factory of a game class receives: for a control placed in a movie symbol, the
// children the designer put inside it (already built) and its placement; for an instance
// made by code, nothing (placed is false).
struct PlacedInstance {
  bool placed = false;
  std::vector<DisplayObjectPtr> children;
  double scaleX = 1, scaleY = 1;
  std::optional<double> width, height;  // the placed size, when given instead of a scale

  // Adds the children to `target`, then gives it the placement's scale (or scales it to the
  // placed size), so that its bounds × scale are the placed size.
  void adoptInto(DisplayObjectContainer& target) const;
};

}  // namespace platform
