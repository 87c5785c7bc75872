#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that takes pointer and keyboard input.
class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return m_mouseEnabled; }
  // False lets the pointer through to what lies beneath; a container's children still take it.
  void setMouseEnabled(bool on) { m_mouseEnabled = on; }
  bool doubleClickEnabled() const { return m_doubleClickEnabled; }
  void setDoubleClickEnabled(bool on) { m_doubleClickEnabled = on; }
  // Unless set, the class's default (defaultTabEnabled).
  bool tabEnabled() const { return m_tabEnabled.value_or(defaultTabEnabled()); }
  void setTabEnabled(bool on) { m_tabEnabled = on; }
  int tabIndex() const { return m_tabIndex; }
  void setTabIndex(int index) { m_tabIndex = index; }
  bool focusRect() const { return m_focusRect; }
  void setFocusRect(bool on) { m_focusRect = on; }

  // A press on this object gives it the keyboard focus (editable and selectable text).
  virtual bool takesFocusOnPress() const { return false; }
  // The hand cursor shows while the pointer is over this object.
  virtual bool showsHandCursor() const { return false; }

 protected:
  virtual bool defaultTabEnabled() const { return false; }

 private:
  bool m_mouseEnabled = true;
  bool m_doubleClickEnabled = false;
  std::optional<bool> m_tabEnabled;
  int m_tabIndex = -1;
  bool m_focusRect = false;
};

}  // namespace platform
