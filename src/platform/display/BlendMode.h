/*
 * Lists the blend modes a display object can hold; DisplayObject starts with Normal.
 */
#pragma once

namespace platform {

enum class BlendMode {
  Normal,
  Layer,
  Multiply,
  Screen,
  Lighten,
  Darken,
  Difference,
  Add,
  Subtract,
  Invert,
  Alpha,
  Erase,
  Overlay,
  HardLight,
};

}  // namespace platform
