/*
 * Puts a display object inside a wrapper with a stated size; -1 takes that dimension from the
 * object, read before the pointer is moved away.
 */
#include "core/mvc/DisplayObjectWrapper.h"

namespace core {

DisplayObjectWrapper::DisplayObjectWrapper(platform::DisplayObjectPtr display, int actualWidth,
                                           int actualHeight)
    : _actualWidth(actualWidth == -1 ? static_cast<int>(display->width()) : actualWidth),
      _actualHeight(actualHeight == -1 ? static_cast<int>(display->height()) : actualHeight) {
  addChild(std::move(display));
}

}  // namespace core
