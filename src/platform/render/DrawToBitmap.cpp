/*
 * Draws display objects or bitmaps into a bitmap's own memory through cairo, and runs colour
 * matrices over it directly. Both drawing paths wrap the target with contextOver(), paint, and
 * hand context and surface to finish(), which must run before the pixels are read. Every path that
 * writes pixels forces alpha back to full on an opaque target and ends with markChanged(), so that
 * holders of an older version can tell.
 */
#include "platform/render/DrawToBitmap.h"

#include <algorithm>
#include <memory>

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

// A cairo context over the target's own pixels, clipped to clipRect.
cairo_t* contextOver(BitmapData& target, cairo_surface_t*& surface, const Rectangle* clipRect) {
  // The surface borrows the target's memory without copying it, so that memory must stay in place
  // until finish() has destroyed the surface.
  surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.data()),
                                                CAIRO_FORMAT_ARGB32, target.width(),
                                                target.height(), target.stride());
  cairo_t* cr = cairo_create(surface);
  // The clip is set while the context still has its identity matrix, which keeps clipRect in
  // target pixels whatever matrix follows.
  if (clipRect) {
    cairo_rectangle(cr, clipRect->x, clipRect->y, clipRect->width, clipRect->height);
    cairo_clip(cr);
  }
  return cr;
}

void finish(BitmapData& target, cairo_t* cr, cairo_surface_t* surface) {
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // Blending may leave partial alpha; an opaque bitmap keeps the premultiplied colour and gets
  // full alpha, so 0x80400000 becomes 0xFF400000.
  if (!target.transparent()) {
    std::uint32_t* px = target.data();
    for (int i = 0, n = target.width() * target.height(); i < n; ++i) px[i] |= 0xFF000000u;
  }
  target.markChanged();
}

}  // namespace

void drawToBitmap(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                  const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing,
                  Renderer* renderer) {
  if (!target.data()) return;
  std::unique_ptr<Renderer> own;
  if (!renderer) {
    own = std::make_unique<Renderer>();
    renderer = own.get();
  }
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = contextOver(target, surface, clipRect);
  renderer->draw(cr, source, matrix, colorTransform ? *colorTransform : ColorTransform{},
                 smoothing);
  finish(target, cr, surface);
}

void drawToBitmap(BitmapData& target, const BitmapData& source, const Matrix& matrix,
                  const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing) {
  if (!target.data() || !source.data()) return;
  // A copy keeps the source intact when it is the target itself.
  cairo_surface_t* src =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, source.width(), source.height());
  cairo_surface_flush(src);
  auto* dst = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(src));
  // Cairo gives the stride in bytes; divided by 4 it counts pixels. It may exceed the width, hence
  // the copy row by row.
  const int stride = cairo_image_surface_get_stride(src) / 4;
  for (int y = 0; y < source.height(); ++y)
    std::copy_n(source.data() + static_cast<std::ptrdiff_t>(y) * source.width(), source.width(),
                dst + static_cast<std::ptrdiff_t>(y) * stride);
  if (colorTransform && !(*colorTransform == ColorTransform{}))
    transformPixels({dst, source.width(), source.height(), stride}, *colorTransform);
  // Cairo must be told of pixels written behind its back before the surface serves as a source.
  cairo_surface_mark_dirty(src);

  cairo_surface_t* surface = nullptr;
  cairo_t* cr = contextOver(target, surface, clipRect);
  // The matrix has to be set before the source, because cairo fixes a pattern to the user space in
  // force when it is set.
  setCairoMatrix(cr, matrix);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr),
                           smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  // This drops only the local reference; the context's source pattern holds its own until finish()
  // destroys the context.
  cairo_surface_destroy(src);
  finish(target, cr, surface);
}

void applyFilter(BitmapData& target, const ColorMatrixFilter& filter, const Rectangle* rect) {
  if (!target.data()) return;
  // A rect reaching over the edge is cut: x 90 and width 20 on a bitmap 100 wide leave x 90 and
  // width 10. Fractions are then truncated.
  const Rectangle area = rect ? target.rect().intersection(*rect) : target.rect();
  const int x0 = static_cast<int>(area.x);
  const int y0 = static_cast<int>(area.y);
  const int width = static_cast<int>(area.width);
  const int height = static_cast<int>(area.height);
  if (width <= 0 || height <= 0) return;
  applyColorMatrix({target.data() + static_cast<std::ptrdiff_t>(y0) * target.width() + x0, width,
                    height, target.width()},
                   filter.matrix);
  // The matrix can change alpha too, so opacity is restored, but only inside the area it touched.
  if (!target.transparent()) {
    for (int y = y0; y < y0 + height; ++y) {
      std::uint32_t* row = target.data() + static_cast<std::ptrdiff_t>(y) * target.width();
      for (int x = x0; x < x0 + width; ++x) row[x] |= 0xFF000000u;
    }
  }
  target.markChanged();
}

}  // namespace platform
