#pragma once

namespace platform {

// One line of a text field: x in the field's space, height = ascent + descent + leading.
struct TextLineMetrics {
  double x = 0;
  double width = 0;
  double height = 0;
  double ascent = 0;
  double descent = 0;
  double leading = 0;
};

}  // namespace platform
