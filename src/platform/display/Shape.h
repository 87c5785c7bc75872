#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A display object that only draws; it takes no input of its own (its parent is the target).
class Shape : public DisplayObject {
 public:
  Shape();
  Graphics& graphics() { return m_graphics; }
  const Graphics& graphics() const { return m_graphics; }

  std::optional<Rectangle> contentBounds(bool withStrokes) const override;
  bool hitTestContent(double localX, double localY, bool shapeFlag) const override;

 private:
  Graphics m_graphics;
};

}  // namespace platform
