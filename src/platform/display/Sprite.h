#pragma once

#include <memory>
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

// A container with its own vector drawing, drawn below its children.
class Sprite : public DisplayObjectContainer {
 public:
  Sprite();
  ~Sprite() override;

  Graphics& graphics() { return m_graphics; }
  const Graphics& graphics() const { return m_graphics; }

  bool buttonMode() const { return m_buttonMode; }
  void setButtonMode(bool on) { m_buttonMode = on; }
  bool useHandCursor() const { return m_useHandCursor; }
  void setUseHandCursor(bool on) { m_useHandCursor = on; }
  bool showsHandCursor() const override { return m_buttonMode && m_useHandCursor; }

  // Follows the pointer until stopDrag; one object drags at a time on a stage. lockCenter
  // puts the registration point under the pointer, otherwise the press offset is kept.
  // bounds (in the parent's space) clamps x and y. Needs the sprite to be on a stage.
  void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
  void stopDrag();
  bool isDragging() const;
  // After stopDrag: the object under the pointer beneath this one, or nullptr.
  DisplayObjectPtr dropTarget() const { return m_dropTarget.lock(); }

  // When set, this sprite takes input where hitArea is hit instead of where it draws.
  SpritePtr hitArea() const { return m_hitArea; }
  void setHitArea(SpritePtr area) { m_hitArea = std::move(area); }

  std::optional<Rectangle> contentBounds(bool withStrokes) const override;
  bool hitTestContent(double localX, double localY, bool shapeFlag) const override;

 protected:
  bool defaultTabEnabled() const override { return m_buttonMode; }

 private:
  friend class InputRouter;

  Graphics m_graphics;
  bool m_buttonMode = false;
  bool m_useHandCursor = true;
  SpritePtr m_hitArea;
  std::weak_ptr<DisplayObject> m_dropTarget;
};

}  // namespace platform
