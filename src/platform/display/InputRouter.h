#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace platform {

struct KeyModifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

// Turns pointer, wheel, key and text input at stage coordinates into display-list events.
//
// Hit testing goes front to back (topmost child first) and skips invisible objects and
// masks; an object with a mask is hit only inside the mask. The target is the deepest
// interactive object hit: a hit on a shape or bitmap goes to its container; an object with
// mouseEnabled false lets the pointer through where its own drawing or its shapes and bitmaps
// are hit, while its interactive children still take it; a container with
// mouseChildren false is the target for hits on its children. Nothing hit: the stage.
//
// Press focus: a press gives the focus to the nearest object of the target's chain that
// takes focus on press (editable text); failing that, to the target when it is tabEnabled;
// failing that, the focus goes to none.
//
// The focus moves before MOUSE_DOWN goes out, so a listener of the press may set it again.
//
// CLICK goes out only when press and release hit the same target; DOUBLE_CLICK replaces the
// second CLICK when that object has doubleClickEnabled and the clicks are less than
// doubleClickMs apart. Keys go to the focus object, or the stage.
class InputRouter {
 public:
  static constexpr std::int64_t doubleClickMs = 500;

  explicit InputRouter(Stage& stage);

  void pointerMove(double stageX, double stageY, KeyModifiers mods = {});
  void pointerDown(double stageX, double stageY, KeyModifiers mods = {});
  void pointerUp(double stageX, double stageY, KeyModifiers mods = {});
  // The pointer left the window: the hovered objects get their out and roll-out events.
  void pointerLeave(KeyModifiers mods = {});
  // delta > 0: wheel turned away from the user. Goes to the object under the pointer.
  void wheel(int delta, KeyModifiers mods = {});
  // Returns false when a listener prevented the default.
  bool keyDown(int keyCode, std::uint32_t charCode = 0, KeyModifiers mods = {});
  bool keyUp(int keyCode, std::uint32_t charCode = 0, KeyModifiers mods = {});
  // TEXT_INPUT to the focus object; returns false when a listener prevented the default.
  bool textInput(const std::string& text);

  // The interactive object that takes a pointer event at this stage point (the stage when
  // nothing else does).
  InteractiveObjectPtr targetAt(double stageX, double stageY) const;
  // Whether the hand cursor should show at the pointer.
  bool handCursor() const;
  bool buttonDown() const { return m_buttonDown; }

  // For Sprite::startDrag / stopDrag.
  void startDrag(const SpritePtr& sprite, bool lockCenter, const std::optional<Rectangle>& bounds);
  void stopDrag(Sprite& sprite);
  bool isDragging(const Sprite& sprite) const;

 private:
  void updateHover(const InteractiveObjectPtr& target, KeyModifiers mods);
  void updateDrag();
  void setPointer(double stageX, double stageY);
  void updateButtons();
  void fill(MouseEvent& event, const InteractiveObjectPtr& target, KeyModifiers mods) const;
  void send(const std::string& type, const InteractiveObjectPtr& target, KeyModifiers mods,
            int delta = 0);

  Stage& m_stage;
  bool m_buttonDown = false;
  std::weak_ptr<InteractiveObject> m_hover;
  // The hovered object and its ancestors as they were when it was entered.
  std::vector<std::weak_ptr<InteractiveObject>> m_hoverChain;
  std::weak_ptr<InteractiveObject> m_pressTarget;
  std::weak_ptr<InteractiveObject> m_lastClick;
  std::weak_ptr<SimpleButton> m_shownButton;  // the button not in its up state
  std::int64_t m_lastClickTime = 0;

  std::weak_ptr<Sprite> m_dragSprite;
  Point m_dragOffset;
  std::optional<Rectangle> m_dragBounds;
};

}  // namespace platform
