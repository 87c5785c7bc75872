/*
 * Answers bounds and hit tests from its Graphics: shapeFlag selects Graphics::hitTest, otherwise
 * the bounds with strokes decide, and no bounds means no hit.
 */
#include "platform/display/Shape.h"

namespace platform {

Shape::Shape() : m_graphics(this) { setKind(Kind::Shape); }

std::optional<Rectangle> Shape::contentBounds(bool withStrokes) const {
  return m_graphics.bounds(withStrokes);
}

bool Shape::hitTestContent(double localX, double localY, bool shapeFlag) const {
  if (shapeFlag) return m_graphics.hitTest(localX, localY);
  const auto r = m_graphics.bounds(true);
  return r && r->contains(localX, localY);
}

}  // namespace platform
