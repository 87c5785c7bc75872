#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/declarations.h"

namespace ui {

// Nine-slice drawing of a bitmap into a vector drawing.
class BitmapUtils {
 public:
  // Clears `target`, then fills the rectangle (x, y, width, height) in nine pieces: corners
  // unscaled, edges stretched along their length, the centre both ways. Insets are in pixels
  // of the whole bitmap; u1..u2 × v1..v2 choose the part of the bitmap that is cut.
  static void scale9Draw(platform::Graphics& target, const platform::BitmapDataPtr& bitmap,
                         int s9Top, int s9Right, int s9Left, int s9Bottom, int x, int y, int width,
                         int height, double u1 = 0, double v1 = 0, double u2 = 1, double v2 = 1);

 private:
  static void drawUV(platform::Graphics& target, const platform::BitmapDataPtr& bitmap, double px,
                     double py, double pw, double ph, double ua, double va, double ub, double vb);

  static inline int _bmd_w = 0;
  static inline int _bmd_h = 0;
};

}  // namespace ui
