#pragma once

#include "platform/display/InteractiveObject.h"

namespace platform {

// A button of four state objects: the one shown follows the pointer (up, over while the
// pointer is over it, down while pressed over it); hitTestState is never drawn and is what
// takes the pointer. The state objects have no parent; the renderer draws currentState()
// with the button's transform. A disabled button stays up.
class SimpleButton : public InteractiveObject {
 public:
  enum class State { Up, Over, Down };

  SimpleButton(DisplayObjectPtr upState = nullptr, DisplayObjectPtr overState = nullptr,
               DisplayObjectPtr downState = nullptr, DisplayObjectPtr hitTestState = nullptr);

  DisplayObjectPtr upState() const { return m_up; }
  void setUpState(DisplayObjectPtr state);
  DisplayObjectPtr overState() const { return m_over; }
  void setOverState(DisplayObjectPtr state);
  DisplayObjectPtr downState() const { return m_down; }
  void setDownState(DisplayObjectPtr state);
  DisplayObjectPtr hitTestState() const { return m_hit; }
  void setHitTestState(DisplayObjectPtr state);

  bool enabled() const { return m_enabled; }
  void setEnabled(bool on);
  bool useHandCursor() const { return m_useHandCursor; }
  void setUseHandCursor(bool on) { m_useHandCursor = on; }
  bool showsHandCursor() const override { return m_enabled && m_useHandCursor; }

  State state() const { return m_state; }
  // Set by the input router as the pointer moves and presses.
  void setState(State state);
  DisplayObjectPtr currentState() const;

  std::optional<Rectangle> boundsThrough(const Matrix& toSpace, bool withStrokes) const override;
  bool hitTestLocal(double localX, double localY, bool shapeFlag) const override;

 protected:
  bool defaultTabEnabled() const override { return true; }

 private:
  DisplayObjectPtr m_up;
  DisplayObjectPtr m_over;
  DisplayObjectPtr m_down;
  DisplayObjectPtr m_hit;
  bool m_enabled = true;
  bool m_useHandCursor = true;
  State m_state = State::Up;
};

}  // namespace platform
