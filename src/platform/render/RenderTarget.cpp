#include "platform/render/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <pixman.h>
#include <vector>

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/OverBlend.h"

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

PixelView viewOf(cairo_surface_t* image) {
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image)),
          cairo_image_surface_get_width(image), cairo_image_surface_get_height(image),
          cairo_image_surface_get_stride(image) / 4};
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

namespace {

// cairo's own limits: a fade this close to none or to whole paints nothing or all.
constexpr double kClear = double(0x00ff) / double(0xffff);
constexpr double kOpaque = double(0xff00) / double(0xffff);

// The 16-bit alpha of the solid mask that fades a painting as cairo does.
std::uint16_t fadeLevel(double alpha) { return static_cast<std::uint16_t>(alpha * 65535.0 + 0.5); }

// Lays source over the target's pixels in the device rectangle (x, y, width, height), through
// a mask of alpha as cairo fades a painting.
void layOver(const RenderTarget& t, pixman_image_t* source, int sourceX, int sourceY, int x, int y,
             int width, int height, double alpha) {
  pixman_image_t* fade = nullptr;
  if (alpha < kOpaque) {
    const pixman_color_t color{0, 0, 0, fadeLevel(alpha)};
    fade = pixman_image_create_solid_fill(&color);
  }
  pixman_image_composite32(PIXMAN_OP_OVER, source, fade, t.pixels, sourceX, sourceY, 0, 0, x, y,
                           width, height);
  if (fade) pixman_image_unref(fade);
  pixman_image_unref(source);
}

// Lays width × height see-through pixels from source (stride in pixels, 0 for one row on every
// row) over the target's pixels at (x, y), clipped to them, faded as layOver fades; false where
// the processor leaves it to pixman.
bool blendStraight(const RenderTarget& t, const std::uint32_t* source, int stride, int x, int y,
                   int width, int height, double alpha) {
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(width, pixman_image_get_width(t.pixels) - x);
  const int bottom = std::min(height, pixman_image_get_height(t.pixels) - y);
  const int targetStride = pixman_image_get_stride(t.pixels) / 4;
  if (!blendsOver()) return false;
  if (right <= left || bottom <= top) return true;
  blendOver(source + static_cast<std::ptrdiff_t>(top) * stride + left, stride,
            pixman_image_get_data(t.pixels) + static_cast<std::ptrdiff_t>(y + top) * targetStride +
                x + left,
            targetStride, right - left, bottom - top,
            alpha < kOpaque ? fadeLevel(alpha) >> 8 : 255);
  return true;
}

// Lays width × height pixels from source (stride in pixels, 0 for one row on every row) over
// the target's pixels at (x, y), faded as layOver fades; opaque ones read without their alpha,
// so that they are copied instead of blended.
void layRows(const RenderTarget& t, const std::uint32_t* source, int stride, int x, int y,
             int width, int height, bool opaque, double alpha) {
  if (!opaque && blendStraight(t, source, stride, x, y, width, height, alpha)) return;
  layOver(t,
          pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width, height,
                                   const_cast<std::uint32_t*>(source), stride * 4),
          0, 0, x, y, width, height, alpha);
}

// Whether every pixel of the row is opaque.
bool opaqueRow(const std::uint32_t* row, std::size_t width) {
  std::uint32_t all = 0xFFFFFFFF;
  for (std::size_t i = 0; i < width; ++i) all &= row[i];
  return (all >> 24) == 0xFF;
}

// The picture pixel along one axis that device pixel i takes, where picture pixel u starts at
// device offset + scale * u; past the picture's size repeated or padded.
int sampleIndex(int i, double scale, double offset, int size, bool repeat) {
  double u = std::ceil((i + 0.5 - offset) / scale) - 1;
  if (repeat) u -= size * std::floor(u / size);
  return static_cast<int>(std::clamp(u, 0.0, size - 1.0));
}

}  // namespace

bool blitPart(const RenderTarget& t, const PixelView& px, const DrawnPixels& part, int x, int y,
              double alpha) {
  if (!t.pixels) return false;
  if (part.width <= 0 || alpha <= kClear) return true;
  layRows(t, px.row(part.y) + part.x, px.stride, x + part.x, y + part.y, part.width, part.height,
          part.opaque, alpha);
  return true;
}

bool blitScaled(const RenderTarget& t, const PixelView& px, bool opaque, const Matrix& m,
                double alpha) {
  if (!t.pixels) return false;
  if (px.width <= 0 || px.height <= 0 || alpha <= kClear) return true;
  // The device pixels the scaled picture touches, within the target.
  const double limitX = pixman_image_get_width(t.pixels);
  const double limitY = pixman_image_get_height(t.pixels);
  const int x0 = static_cast<int>(std::clamp(std::floor(m.tx), 0.0, limitX));
  const int y0 = static_cast<int>(std::clamp(std::floor(m.ty), 0.0, limitY));
  const int x1 = static_cast<int>(std::clamp(std::ceil(m.tx + m.a * px.width), 0.0, limitX));
  const int y1 = static_cast<int>(std::clamp(std::ceil(m.ty + m.d * px.height), 0.0, limitY));
  if (x1 <= x0 || y1 <= y0) return true;
  pixman_image_t* source = pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                                    px.width, px.height, px.data, px.stride * 4);
  // Device to picture, sampled at each device pixel's centre by the nearest picture pixel.
  pixman_f_transform_t inverse;
  pixman_f_transform_init_identity(&inverse);
  inverse.m[0][0] = 1 / m.a;
  inverse.m[0][2] = -m.tx / m.a;
  inverse.m[1][1] = 1 / m.d;
  inverse.m[1][2] = -m.ty / m.d;
  pixman_transform_t transform;
  pixman_transform_from_pixman_f_transform(&transform, &inverse);
  pixman_image_set_transform(source, &transform);
  pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
  layOver(t, source, x0, y0, x0, y0, x1 - x0, y1 - y0, alpha);
  return true;
}

bool blitFill(const RenderTarget& t, const PixelView& px, bool opaque, bool repeat, const Matrix& m,
              const Rectangle& box, double alpha) {
  if (!t.pixels) return false;
  if (px.width <= 0 || px.height <= 0 || alpha <= kClear) return true;
  const double limitX = pixman_image_get_width(t.pixels);
  const double limitY = pixman_image_get_height(t.pixels);
  const int x0 = static_cast<int>(std::clamp(box.x, 0.0, limitX));
  const int y0 = static_cast<int>(std::clamp(box.y, 0.0, limitY));
  const int x1 = static_cast<int>(std::clamp(box.x + box.width, 0.0, limitX));
  const int y1 = static_cast<int>(std::clamp(box.y + box.height, 0.0, limitY));
  if (x1 <= x0 || y1 <= y0) return true;
  const auto width = static_cast<std::size_t>(x1 - x0);
  const auto height = static_cast<std::size_t>(y1 - y0);
  thread_local std::vector<int> columns;
  thread_local std::vector<int> rows;
  thread_local std::vector<std::uint32_t> gathered;
  columns.resize(width);
  rows.resize(height);
  for (std::size_t i = 0; i < width; ++i)
    columns[i] = sampleIndex(x0 + static_cast<int>(i), m.a, m.tx, px.width, repeat);
  for (std::size_t i = 0; i < height; ++i)
    rows[i] = sampleIndex(y0 + static_cast<int>(i), m.d, m.ty, px.height, repeat);
  bool straight = true;
  for (std::size_t i = 1; i < width && straight; ++i) straight = columns[i] == columns[i - 1] + 1;
  gathered.resize(width);
  // Rows that take one picture row are laid at once from that row repeated (a stride of 0),
  // and rows that take the picture's rows in turn from the picture itself. Opaque runs are
  // read without their alpha, so that they are copied instead of blended.
  for (std::size_t y = 0; y < height;) {
    const int row = rows[y];
    std::size_t end = y + 1;
    while (end < height && rows[end] == row) ++end;
    int stride = 0;
    if (end == y + 1 && straight) {
      while (end < height && rows[end] == rows[end - 1] + 1) ++end;
      stride = px.stride;
    }
    std::uint32_t* from = px.row(row);
    if (straight) {
      from += columns[0];
    } else {
      for (std::size_t i = 0; i < width; ++i) gathered[i] = from[columns[i]];
      from = gathered.data();
    }
    bool solid = true;
    const std::size_t read = stride == 0 ? 1 : end - y;
    for (std::size_t r = 0; r < read && solid && !opaque; ++r) {
      solid = opaqueRow(from + r * static_cast<std::size_t>(px.stride), width);
    }
    layRows(t, from, stride, x0, y0 + static_cast<int>(y), static_cast<int>(width),
            static_cast<int>(end - y), solid, alpha);
    y = end;
  }
  return true;
}

void paintPart(const RenderTarget& t, cairo_surface_t* image, const DrawnPixels& part, int x, int y,
               double alpha) {
  const bool failed = cairo_surface_status(image) != CAIRO_STATUS_SUCCESS;
  if (!failed && part.width <= 0) return;
  const cairo_format_t format = cairo_image_surface_get_format(image);
  if (!failed && (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
    cairo_surface_flush(image);
    DrawnPixels laid = part;
    laid.opaque = laid.opaque || format == CAIRO_FORMAT_RGB24;
    if (blitPart(t, viewOf(image), laid, x, y, alpha)) return;
  }
  cairo_t* cr = t.cr;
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
    view = cairo_image_surface_create_for_data(pixels, part.opaque ? CAIRO_FORMAT_RGB24 : format,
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
