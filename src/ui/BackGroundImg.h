#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "ui/declarations.h"

namespace ui {

// A rectangle filled with a repeated texture, optionally framed.
class BackGroundImg : public platform::Sprite {
 public:
  BackGroundImg();

  void setShowWideLine(bool on);
  void setSize(double width, double height);
  // Clears the drawing and frees the bitmap; stays in its parent.
  void destroy();

 private:
  void draw();

  std::shared_ptr<BackGroundImgSkin> _skin;
  platform::BitmapDataPtr _bitmapData;  // own copy of the texture
  double _width = 50;
  double _height = 50;
  bool _showWideLine = false;
};

}  // namespace ui
