/*
 * Keeps pixels premultiplied and converts at the edges: store() on the way in, unpremultiply() on
 * the way out. Drawing calls clip to the bitmap first, and one that reaches no pixel returns
 * without counting as a change. The others end in touch(), which raises this bitmap's version
 * together with a counter shared by the bitmaps changed on the same thread.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint64_t& changesOnThisThread() {
  thread_local std::uint64_t count = 0;
  return count;
}

// Adding 127 before the division rounds to the nearest value: 0x80FF0000 becomes 0x80800000, as
// (255 * 128 + 127) / 255 is 128. At alpha 0 the colour is lost.
std::uint32_t premultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | ch((argb >> 16) & 0xFF) << 16 | ch((argb >> 8) & 0xFF) << 8 | ch(argb & 0xFF);
}

// Undoes premultiply only up to rounding, and coarsely at low alpha: 0x01640000 is stored as
// 0x01000000 and reads back without its red. The cap at 255 matters for pixels written through
// data() with a channel above alpha.
std::uint32_t unpremultiply(std::uint32_t pixel) {
  const std::uint32_t a = pixel >> 24;
  if (a == 255) return pixel;
  if (a == 0) return 0;
  auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | ch((pixel >> 16) & 0xFF) << 16 | ch((pixel >> 8) & 0xFF) << 8 | ch(pixel & 0xFF);
}

// Premultiplied source over premultiplied destination.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
  // Half transparent red 0x80800000 over opaque blue 0xFF0000FF has inverse 127 and gives
  // 0xFF80007F.
  const std::uint32_t inverse = 255 - (src >> 24);
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t s = (src >> shift) & 0xFF;
    const std::uint32_t d = (dst >> shift) & 0xFF;
    out |= std::min<std::uint32_t>(255, s + (d * inverse + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_transparent(transparent) {
  // A negative size was turned into 0 above, so the product cannot wrap. Filling leaves the
  // version at 0.
  m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
                  store(fillColor));
}

std::uint64_t BitmapData::globalVersion() { return changesOnThisThread(); }

void BitmapData::touch() {
  ++m_version;
  ++changesOnThisThread();
}

void BitmapData::markChanged() { touch(); }

std::uint32_t BitmapData::store(std::uint32_t argb) const {
  return m_transparent ? premultiply(argb) : (argb | 0xFF000000u);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  return unpremultiply(m_pixels[static_cast<std::size_t>(y) * m_width + x]);
}

std::uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  m_pixels[static_cast<std::size_t>(y) * m_width + x] = store(argb);
  touch();
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  // The alpha is kept, so a colour set on a fully transparent pixel is stored as 0.
  const std::uint32_t alpha = getPixel32(x, y) & 0xFF000000u;
  setPixel32(x, y, alpha | (rgb & 0xFFFFFF));
}

// Both edges are floored and the far one is exclusive: left 1.5 and right 3.5 give columns 1 and
// 2. Returns false when no pixel is left, and callers must then not use the outputs.
bool BitmapData::clip(const Rectangle& rect, int& x0, int& y0, int& x1, int& y1) const {
  x0 = std::max(0, static_cast<int>(std::floor(rect.x)));
  y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
  x1 = std::min(m_width, static_cast<int>(std::floor(rect.right())));
  y1 = std::min(m_height, static_cast<int>(std::floor(rect.bottom())));
  return x0 < x1 && y0 < y1;
}

void BitmapData::fillRect(const Rectangle& rect, std::uint32_t argb) {
  int x0, y0, x1, y1;
  if (!clip(rect, x0, y0, x1, y1)) return;
  const std::uint32_t value = store(argb);
  for (int y = y0; y < y1; ++y) {
    std::fill_n(m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width + x0, x1 - x0, value);
  }
  touch();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect,
                            const Point& destPoint, bool mergeAlpha) {
  int sx0, sy0, sx1, sy1;
  if (!source.clip(sourceRect, sx0, sy0, sx1, sy1)) return;
  // The shift uses the unclipped sourceRect, so cutting off its left part does not slide the rest:
  // x -2 copied to 0 gives dx 2, and source column 0 lands in column 2.
  const int dx =
      static_cast<int>(std::floor(destPoint.x)) - static_cast<int>(std::floor(sourceRect.x));
  const int dy =
      static_cast<int>(std::floor(destPoint.y)) - static_cast<int>(std::floor(sourceRect.y));
  // A copy of the source rows keeps a copy onto itself correct.
  const std::vector<std::uint32_t> from = source.m_pixels;
  bool changed = false;
  for (int y = sy0; y < sy1; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= m_height) continue;
    for (int x = sx0; x < sx1; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= m_width) continue;
      std::uint32_t pixel = from[static_cast<std::size_t>(y) * source.m_width + x];
      std::uint32_t& target = m_pixels[static_cast<std::size_t>(ty) * m_width + tx];
      if (mergeAlpha) pixel = over(pixel, target);
      // An opaque target needs the full colour back before store() forces alpha to 0xFF: without
      // merging, 0x80800000 is written as 0xFFFF0000.
      target = m_transparent ? pixel : store(unpremultiply(pixel));
      changed = true;
    }
  }
  if (changed) touch();
}

void BitmapData::colorTransform(const Rectangle& rect, const ColorTransform& ct) {
  int x0, y0, x1, y1;
  if (!clip(rect, x0, y0, x1, y1)) return;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      std::uint32_t& p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
      p = store(ct.apply(unpremultiply(p)));
    }
  }
  touch();
}

BitmapDataPtr BitmapData::clone() const {
  // Starts empty so that no pixels are filled just to be overwritten. The version is not copied;
  // the clone counts its own changes from 0.
  auto copy = std::make_shared<BitmapData>(0, 0, m_transparent);
  copy->m_width = m_width;
  copy->m_height = m_height;
  copy->m_disposed = m_disposed;
  copy->m_pixels = m_pixels;
  return copy;
}

void BitmapData::dispose() {
  if (m_disposed) return;
  m_disposed = true;
  // With the size at 0, the range checks and clip() turn away later reads and writes.
  m_width = m_height = 0;
  m_pixels.clear();
  m_pixels.shrink_to_fit();
  touch();
}

}  // namespace platform
