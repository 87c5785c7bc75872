#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace platform {

class ColorMatrixFilter;
class Renderer;

// Draws `source` and its subtree over the target's pixels through `matrix` (in place of the
// source's own transform; the source's alpha, filters, mask and blend mode are left out, its
// children keep theirs), with an optional colour transform for everything and an optional
// clip in the target's pixels. smoothing smooths every bitmap drawn; otherwise each keeps
// its own setting. The renderer lends its offscreen surfaces; one is made when none is given.
void drawToBitmap(BitmapData& target, const DisplayObject& source, const Matrix& matrix = {},
                  const ColorTransform* colorTransform = nullptr,
                  const Rectangle* clipRect = nullptr, bool smoothing = false,
                  Renderer* renderer = nullptr);

// The same with a bitmap as the source.
void drawToBitmap(BitmapData& target, const BitmapData& source, const Matrix& matrix = {},
                  const ColorTransform* colorTransform = nullptr,
                  const Rectangle* clipRect = nullptr, bool smoothing = false);

// Runs the filter's colour matrix over the target's pixels in place, inside rect (clipped to
// the bitmap) or over the whole bitmap when none is given.
void applyFilter(BitmapData& target, const ColorMatrixFilter& filter,
                 const Rectangle* rect = nullptr);

}  // namespace platform
