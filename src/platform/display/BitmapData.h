#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace platform {

// A pixel buffer in the layout of cairo's ARGB32 format: one native-endian uint32 per pixel
// (0xAARRGGBB), premultiplied alpha, rows of 4 × width bytes, so a renderer can wrap it
// without a copy. The get/set calls take unpremultiplied 0xAARRGGBB (or 0xRRGGBB) values.
// An opaque bitmap keeps alpha at 0xFF. After dispose() the size reads 0 and every call is a
// harmless no-op. version() grows with each change, including changes made through data()
// once the writer calls markChanged().
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool transparent() const { return m_transparent; }
  Rectangle rect() const { return {0, 0, double(m_width), double(m_height)}; }
  int stride() const { return m_width * 4; }
  std::uint32_t* data() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  const std::uint32_t* data() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  std::uint64_t version() const { return m_version; }
  void markChanged();
  bool disposed() const { return m_disposed; }
  // The sum of all bitmaps' changes on this thread, for redraw decisions.
  static std::uint64_t globalVersion();

  // Outside the bitmap they read 0 and write nothing.
  std::uint32_t getPixel(int x, int y) const;    // 0xRRGGBB
  std::uint32_t getPixel32(int x, int y) const;  // 0xAARRGGBB
  void setPixel(int x, int y, std::uint32_t rgb);
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& rect, std::uint32_t argb);
  // Copies src's sourceRect to destPoint. mergeAlpha blends the source over this bitmap
  // (source over), otherwise the pixels are replaced.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                  bool mergeAlpha = false);
  void colorTransform(const Rectangle& rect, const ColorTransform& ct);
  BitmapDataPtr clone() const;
  void dispose();

 private:
  // Integer pixel bounds of rect clipped to this bitmap.
  bool clip(const Rectangle& rect, int& x0, int& y0, int& x1, int& y1) const;
  std::uint32_t store(std::uint32_t argb) const;
  void touch();

  int m_width;
  int m_height;
  bool m_transparent;
  bool m_disposed = false;
  std::uint64_t m_version = 0;
  std::vector<std::uint32_t> m_pixels;
};

}  // namespace platform
