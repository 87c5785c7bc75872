#pragma once

#include <cstdint>

#include "platform/display/Sprite.h"
#include "ui/declarations.h"

namespace ui {

// A bar drawn from an image cut into a left cap, a stretched middle and a right cap.
class Slice3Img : public platform::Sprite {
 public:
  Slice3Img(const ImageClassPtr& imgClass, std::int32_t p1, std::int32_t p2,
            bool horizontal = true);

  std::int32_t len() const { return _len; }
  void setLen(std::int32_t len);
  // Along the bar: the length; across it: the image's size, and writes are ignored.
  double width() const override;
  double height() const override;
  void setWidth(double w) override;
  void setHeight(double h) override;

  void resize() { render(); }
  void render();
  void destroy();

  const platform::BitmapDataPtr& bitmapData() const { return data; }

  std::int32_t p1, p2;
  bool horizontal;

 private:
  std::int32_t _len = 0;
  std::int32_t startWidth = 0;
  std::int32_t startHeight = 0;
  platform::BitmapDataPtr data;
};

}  // namespace ui
