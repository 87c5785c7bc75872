#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace core {

// Holds one display and reports a fixed size, so the window layer lays a window out by its
// nominal size.
class DisplayObjectWrapper : public platform::Sprite {
 public:
  // -1 takes the display's current width (or height), the fraction cut.
  explicit DisplayObjectWrapper(platform::DisplayObjectPtr display, int actualWidth = -1,
                                int actualHeight = -1);
  // As the constructor, but the display's parent link is the wrapper (a constructor cannot
  // hand out a link to itself), so events from inside bubble on through it to the stage.
  static std::shared_ptr<DisplayObjectWrapper> create(platform::DisplayObjectPtr display,
                                                      int actualWidth = -1, int actualHeight = -1);

  double width() const override { return _actualWidth; }
  double height() const override { return _actualHeight; }

 private:
  int _actualWidth;
  int _actualHeight;
};

}  // namespace core
