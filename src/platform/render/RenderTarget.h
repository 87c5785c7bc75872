#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/declarations.h"
#include "platform/render/FilterCache.h"
#include "platform/render/PixelFilters.h"

using cairo_t = struct _cairo;

namespace platform {

// Where the renderer draws at the moment: the frame, a group or a mask surface.
struct RenderTarget {
  cairo_t* cr;
  bool maskMode;   // drawing a mask: only coverage counts, every fill is opaque
  bool smoothAll;  // smooth bitmaps whatever their own setting
  // While drawing a picture for the filter cache: what it is drawn from.
  FilterCache::Uses* uses = nullptr;

  void drew(const BitmapDataPtr& data) const;
};

// Whether the transform only scales alpha.
bool isAlphaOnly(const ColorTransform& ct);
// Applies ct to premultiplied pixels (through unpremultiplied values).
void transformPixels(const PixelView& px, const ColorTransform& ct);
void setCairoMatrix(cairo_t* cr, const Matrix& m);

}  // namespace platform
