#include "platform/render/RenderTarget.h"

#include <algorithm>

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

void RenderTarget::drew(const BitmapDataPtr& data) const {
  if (uses) uses->bitmaps.push_back({data, data->version()});
}

ColorTransform colorThrough(const DisplayObject& object, const ColorTransform& inherited) {
  ColorTransform ct = object.colorTransform();
  ct.alphaMultiplier *= object.alpha();
  ct.concat(inherited);
  return ct;
}

bool isAlphaOnly(const ColorTransform& ct) {
  return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 &&
         ct.redOffset == 0 && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

void transformPixels(const PixelView& px, const ColorTransform& ct) {
  for (int y = 0; y < px.height; ++y) {
    std::uint32_t* row = px.row(y);
    for (int x = 0; x < px.width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t plain = a << 24;
      if (a > 0)
        for (int shift = 0; shift < 24; shift += 8)
          plain |= std::min(255u, (((p >> shift) & 0xFF) * 255u + a / 2) / a) << shift;
      const std::uint32_t t = ct.apply(plain);
      const std::uint32_t na = t >> 24;
      std::uint32_t out = na << 24;
      for (int shift = 0; shift < 24; shift += 8)
        out |= ((((t >> shift) & 0xFF) * na + 127u) / 255u) << shift;
      row[x] = out;
    }
  }
}

void paintPart(cairo_t* cr, cairo_surface_t* image, const DrawnPixels& part, double x, double y,
               double alpha) {
  const bool failed = cairo_surface_status(image) != CAIRO_STATUS_SUCCESS;
  if (!failed && part.width <= 0) return;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_surface_t* view = nullptr;
  if (failed) {
    // Painted as it is, so that cr fails too and its frame is dropped.
    cairo_set_source_surface(cr, image, x, y);
  } else {
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* pixels = cairo_image_surface_get_data(image) +
                            static_cast<std::ptrdiff_t>(part.y) * stride + part.x * 4;
    view = cairo_image_surface_create_for_data(
        pixels, part.opaque ? CAIRO_FORMAT_RGB24 : cairo_image_surface_get_format(image),
        part.width, part.height, stride);
    cairo_set_source_surface(cr, view, x + part.x, y + part.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  }
  if (alpha >= 1)
    cairo_paint(cr);
  else
    cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  if (view) cairo_surface_destroy(view);
}

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

}  // namespace platform
