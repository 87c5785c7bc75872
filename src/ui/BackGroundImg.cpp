/*
 * Draws a textured rectangle into the sprite's own graphics, plain or with a border. A changed
 * setting redraws the whole shape, and destroy() releases the bitmap that the fill needs, so size
 * and border are set before it.
 */
#include "ui/BackGroundImg.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/BackGroundImgSkin.h"
#include "ui/ImageClass.h"

namespace ui {

BackGroundImg::BackGroundImg() {
  removeChildren();
  _skin = std::make_shared<BackGroundImgSkin>();
  // Cloned because destroy() disposes the bitmap, which must not affect the skin's image.
  _bitmapData = _skin->getClass("Img")->createInstance()->bitmapData()->clone();
  draw();
}

void BackGroundImg::setShowWideLine(bool on) {
  if (on == _showWideLine) return;
  _showWideLine = on;
  draw();
}

void BackGroundImg::setSize(double width, double height) {
  _width = width;
  _height = height;
  draw();
}

void BackGroundImg::destroy() {
  graphics().clear();
  if (_bitmapData) _bitmapData->dispose();
  _bitmapData.reset();
}

void BackGroundImg::draw() {
  auto& g = graphics();
  g.clear();
  if (!_showWideLine) {
    g.beginBitmapFill(_bitmapData);
    g.drawRect(0, 0, _width, _height);
    g.endFill();
    return;
  }
  g.lineStyle(2, 0x43B2CE, 1);
  g.beginFill(0x374743, 1);
  g.drawRoundRect(0, 0, _width, _height, 10, 10);
  g.endFill();
  g.lineStyle(2, 0x426255, 1);
  g.beginBitmapFill(_bitmapData);
  // The texture is inset by 4 on each side: at 50 by 50 it covers 42 by 42, leaving a band of the
  // first fill around it.
  g.drawRoundRect(4, 4, _width - 8, _height - 8, 10, 10);
  g.endFill();
}

}  // namespace ui
