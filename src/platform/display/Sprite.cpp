/*
 * Adds a drawing of its own to a container and leaves dragging to the stage's input router, so off
 * a stage the drag calls do nothing and isDragging is false.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace platform {

Sprite::Sprite() : m_graphics(this) { setKind(Kind::Sprite); }

Sprite::~Sprite() = default;

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
  // The lock yields null while no shared_ptr owns the sprite, and then no drag starts.
  auto self = std::static_pointer_cast<Sprite>(weak_from_this().lock());
  if (stage() && self) stage()->input().startDrag(self, lockCenter, bounds);
}

void Sprite::stopDrag() {
  if (stage()) stage()->input().stopDrag(*this);
}

bool Sprite::isDragging() const { return stage() && stage()->input().isDragging(*this); }

std::optional<Rectangle> Sprite::contentBounds(bool withStrokes) const {
  return m_graphics.bounds(withStrokes);
}

bool Sprite::hitTestContent(double localX, double localY, bool shapeFlag) const {
  if (shapeFlag) return m_graphics.hitTest(localX, localY);
  const auto r = m_graphics.bounds(true);
  return r && r->contains(localX, localY);
}

}  // namespace platform
