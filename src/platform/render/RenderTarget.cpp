#include "platform/render/RenderTarget.h"

#include <algorithm>

#include <cairo.h>

#include "platform/display/BitmapData.h"

namespace platform {

void RenderTarget::drew(const BitmapDataPtr& data) const {
  if (uses) uses->bitmaps.push_back({data, data->version()});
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

void setCairoMatrix(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  cairo_set_matrix(cr, &cm);
}

}  // namespace platform
