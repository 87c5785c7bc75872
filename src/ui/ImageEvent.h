#pragma once

namespace ui {

class ImageEvent {
 public:
  // The key of the images' step in the view's per-frame list.
  static constexpr const char* IMAGE_ENTER_FRAME = "ImageEnterFrame";
};

}  // namespace ui
