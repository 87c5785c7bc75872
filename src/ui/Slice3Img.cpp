/*
 * Draws a bar whose length can change while its thickness stays that of the source image. The
 * constructor looks up the bitmap, takes its size as the starting size and draws once; later
 * length changes go through setLen, which redraws from the same bitmap.
 */
#include "ui/Slice3Img.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/BitmapUtils.h"
#include "ui/DataBus.h"

namespace ui {

Slice3Img::Slice3Img(const ImageClassPtr& imgClass, std::int32_t p1, std::int32_t p2,
                     bool horizontal)
    : p1(p1), p2(p2), horizontal(horizontal), data(DataBus::findBitmapData(imgClass)) {
  setCacheAsBitmap(true);
  startWidth = data->width();
  startHeight = data->height();
  _len = horizontal ? startWidth : startHeight;
  render();
}

void Slice3Img::setLen(std::int32_t len) {
  // Width and height arrive here already cut to whole numbers, so 120.7 after 120 draws nothing
  // new.
  if (len == _len) return;
  _len = len;
  render();
}

double Slice3Img::width() const { return horizontal ? _len : startWidth; }

double Slice3Img::height() const { return horizontal ? startHeight : _len; }

void Slice3Img::setWidth(double w) {
  if (horizontal) setLen(static_cast<std::int32_t>(w));
}

void Slice3Img::setHeight(double h) {
  if (!horizontal) setLen(static_cast<std::int32_t>(h));
}

void Slice3Img::render() {
  if (horizontal) {
    BitmapUtils::scale9Draw(graphics(), data, 0, startWidth - p2, p1, startHeight, 0, 0, _len,
                            startHeight);
  } else {
    // Upright: p1 and p2 cut caps off the top and the bottom.
    BitmapUtils::scale9Draw(graphics(), data, p1, 0, 0, startHeight - p2, 0, 0, startWidth, _len);
  }
}

void Slice3Img::destroy() {
  // A bar without a parent just has its drawing cleared.
  if (auto owner = parent()) owner->removeChild(shared_from_this());
  graphics().clear();
}

}  // namespace ui
