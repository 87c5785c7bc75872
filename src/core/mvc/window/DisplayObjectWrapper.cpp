/*
 * Wraps a display in a sprite of fixed size, which create links up fully once the wrapper is held
 * by a shared pointer.
 */
#include "core/mvc/window/DisplayObjectWrapper.h"

namespace core {

// The display must not be null when a size is -1; a width of 120.8 is then kept as 120.
DisplayObjectWrapper::DisplayObjectWrapper(platform::DisplayObjectPtr display, int actualWidth,
                                           int actualHeight)
    : _actualWidth(actualWidth == -1 ? static_cast<int>(display->width()) : actualWidth),
      _actualHeight(actualHeight == -1 ? static_cast<int>(display->height()) : actualHeight) {
  addChild(std::move(display));
}

std::shared_ptr<DisplayObjectWrapper> DisplayObjectWrapper::create(
    platform::DisplayObjectPtr display, int actualWidth, int actualHeight) {
  auto wrapper = std::make_shared<DisplayObjectWrapper>(display, actualWidth, actualHeight);
  wrapper->removeChild(display);
  wrapper->addChild(display);
  return wrapper;
}

}  // namespace core
