#include "ui/Slice9Img.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/BitmapUtils.h"
#include "ui/DataBus.h"

namespace ui {

Slice9Img::Slice9Img(const ImageClassPtr& imgClass, const platform::Point& p1,
                     const platform::Point& p2)
    : x1(static_cast<std::int32_t>(p1.x)),
      y1(static_cast<std::int32_t>(p1.y)),
      x2(static_cast<std::int32_t>(p2.x)),
      y2(static_cast<std::int32_t>(p2.y)),
      data(DataBus::findBitmapData(imgClass)) {
  setCacheAsBitmap(true);
  startWidth = _width = data->width();
  startHeight = _height = data->height();
  render();
}

// The written value itself is compared with the stored whole number: 120.7 differs from the
// 120 it stores, so writing it again redraws at the same size.
void Slice9Img::setWidth(double w) {
  if (w == _width) return;
  _width = static_cast<std::int32_t>(w);
  render();
}

void Slice9Img::setHeight(double h) {
  if (h == _height) return;
  _height = static_cast<std::int32_t>(h);
  render();
}

void Slice9Img::render() {
  BitmapUtils::scale9Draw(graphics(), data, y1, startWidth - x2, x1, startHeight - y2, 0, 0, _width,
                          _height);
}

void Slice9Img::destroy() {
  if (auto owner = parent()) owner->removeChild(shared_from_this());
  graphics().clear();
}

}  // namespace ui
