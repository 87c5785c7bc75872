#pragma once

#include <cstdint>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "ui/declarations.h"

namespace ui {

// A box drawn from an image cut into nine slices at two points; resizing redraws it so
// corners keep their pixel size.
class Slice9Img : public platform::Sprite {
 public:
  Slice9Img(const ImageClassPtr& imgClass, const platform::Point& p1, const platform::Point& p2);

  // The size to draw; writing a value other than the stored whole number stores it cut
  // toward zero and redraws.
  double width() const override { return _width; }
  double height() const override { return _height; }
  void setWidth(double w) override;
  void setHeight(double h) override;

  void resize() { render(); }
  void render();
  // Leaves the parent and clears the drawing; the shared bitmap stays cached.
  void destroy();

  const platform::BitmapDataPtr& bitmapData() const { return data; }

  std::int32_t x1, y1, x2, y2;

 private:
  std::int32_t _width = 0;
  std::int32_t _height = 0;
  std::int32_t startWidth = 0;
  std::int32_t startHeight = 0;
  platform::BitmapDataPtr data;
};

}  // namespace ui
