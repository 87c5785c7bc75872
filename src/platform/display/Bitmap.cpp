/*
 * Shows a shared BitmapData as display content; each setter invalidates only when the value
 * differs. Replacing the pointer is noticed here, while pixel edits inside the same BitmapData do
 * not call invalidate() and show only in its version().
 */
#include "platform/display/Bitmap.h"

#include "platform/display/BitmapData.h"

namespace platform {

Bitmap::Bitmap(BitmapDataPtr bitmapData, PixelSnapping pixelSnapping, bool smoothing)
    : m_bitmapData(std::move(bitmapData)), m_pixelSnapping(pixelSnapping), m_smoothing(smoothing) {
  setKind(Kind::Bitmap);
}

void Bitmap::setBitmapData(BitmapDataPtr data) {
  if (data == m_bitmapData) return;
  m_bitmapData = std::move(data);
  invalidate();
}

void Bitmap::setSmoothing(bool on) {
  if (on == m_smoothing) return;
  m_smoothing = on;
  invalidate();
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
  if (snapping == m_pixelSnapping) return;
  m_pixelSnapping = snapping;
  invalidate();
}

std::optional<Rectangle> Bitmap::contentBounds(bool) const {
  // A disposed bitmap reads as 0 by 0, so this test covers it too.
  if (!m_bitmapData || m_bitmapData->width() <= 0 || m_bitmapData->height() <= 0) {
    return std::nullopt;
  }
  return m_bitmapData->rect();
}

bool Bitmap::hitTestContent(double localX, double localY, bool) const {
  const auto r = contentBounds(true);
  return r && r->contains(localX, localY);
}

}  // namespace platform
