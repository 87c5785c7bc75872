#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"
#include "platform/render/FilterCache.h"
#include "platform/render/PixelFilters.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;
using pixman_image_t = union pixman_image;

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
  // The target's own pixels where the clip is all of them: plain pictures are laid straight
  // onto them, past cairo's set-up for each drawing.
  pixman_image_t* pixels = nullptr;

  void drew(const BitmapDataPtr& data) const;
};

// The pixels of an ARGB32 or RGB24 image surface.
PixelView viewOf(cairo_surface_t* image);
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
// Lays a part of premultiplied pixels over the target's own pixels with its top left corner at
// device pixel (x + part.x, y + part.y), faded by alpha as cairo fades a painting; an opaque
// part is read without its alpha, so that it is copied instead of blended. False where the
// target has no pixels of its own to lay them on.
bool blitPart(const RenderTarget& t, const PixelView& px, const DrawnPixels& part, int x, int y,
              double alpha);
// Lays premultiplied pixels, scaled up or down by the positive scales and placed by the
// translation of m, over the target's own pixels, each device pixel taking the picture pixel
// nearest to its centre; faded and answered as blitPart.
bool blitScaled(const RenderTarget& t, const PixelView& px, bool opaque, const Matrix& m,
                double alpha);
// Fills the device rectangle box (on whole pixels, within or across the target) with
// premultiplied pixels placed by m, which maps picture pixels to device pixels by scales of
// either sign and a translation, repeated or padded at their edges past their size; each device
// pixel takes the picture pixel nearest to its centre, one on an edge between two the first, as
// pixman samples. Faded and answered as blitPart.
bool blitFill(const RenderTarget& t, const PixelView& px, bool opaque, bool repeat, const Matrix& m,
              const Rectangle& box, double alpha);
// Paints a part of an ARGB32 or RGB24 image surface as blitPart lays it, through cairo where
// the target has no pixels of its own. A failed surface is painted whole, so that the target's
// cairo context fails with it.
void paintPart(const RenderTarget& t, cairo_surface_t* image, const DrawnPixels& part, int x, int y,
               double alpha);

}  // namespace platform
