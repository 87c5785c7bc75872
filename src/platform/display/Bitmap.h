#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/declarations.h"

namespace platform {

enum class PixelSnapping { Never, Always, Auto };

// Shows a BitmapData at (0, 0). No bitmap, an empty or a disposed one draws nothing and
// adds nothing to bounds. Takes no input of its own (its parent is the target).
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr bitmapData = nullptr,
                  PixelSnapping pixelSnapping = PixelSnapping::Auto, bool smoothing = false);

  const BitmapDataPtr& bitmapData() const { return m_bitmapData; }
  void setBitmapData(BitmapDataPtr data);
  bool smoothing() const { return m_smoothing; }
  void setSmoothing(bool on);
  PixelSnapping pixelSnapping() const { return m_pixelSnapping; }
  void setPixelSnapping(PixelSnapping snapping);

  std::optional<Rectangle> contentBounds(bool withStrokes) const override;
  bool hitTestContent(double localX, double localY, bool shapeFlag) const override;

 private:
  BitmapDataPtr m_bitmapData;
  PixelSnapping m_pixelSnapping;
  bool m_smoothing;
};

}  // namespace platform
