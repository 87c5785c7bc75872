#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"
#include "platform/render/FilterCache.h"
#include "platform/render/PixelFilters.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace platform {

// Where the renderer draws at the moment: the frame, a group or a mask surface.
struct RenderTarget {
  cairo_t* cr;
  bool maskMode;   // drawing a mask: only coverage counts, every fill is opaque
  bool smoothAll;  // smooth bitmaps whatever their own setting
  // While drawing a picture for the filter cache: what it is drawn from.
  FilterCache::Uses* uses = nullptr;
  // The part of the target's device space that can be drawn on.
  Rectangle clip;
  // The target's whole device area, of which the clip may be a part.
  Rectangle extent = clip;

  void drew(const BitmapDataPtr& data) const;
};

// Whether the transform only scales alpha.
bool isAlphaOnly(const ColorTransform& ct);
// The colour transform an object draws with: its own, faded by its alpha, then the inherited.
ColorTransform colorThrough(const DisplayObject& object, const ColorTransform& inherited);
// Whether the transform flattens what it draws to nothing (a scale of 0).
inline bool flattens(const Matrix& m) { return m.a * m.d - m.b * m.c == 0; }
// Whether the transform leaves nothing to see.
inline bool hidesAll(const ColorTransform& ct) {
  return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0;
}
// Applies ct to premultiplied pixels (through unpremultiplied values).
void transformPixels(const PixelView& px, const ColorTransform& ct);
void setCairoMatrix(cairo_t* cr, const Matrix& m);
// Paints a part of an ARGB32 or RGB24 image surface with its top left corner at device pixel
// (x + part.x, y + part.y), faded by alpha; an opaque part is read as RGB24, so that cairo
// copies it instead of blending. A failed surface is painted whole, so that cr fails with it.
void paintPart(cairo_t* cr, cairo_surface_t* image, const DrawnPixels& part, double x, double y,
               double alpha);

}  // namespace platform
