#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/display/declarations.h"

namespace platform {

// FOCUS_OUT on the object losing focus, then FOCUS_IN on the one gaining it; both bubble.
class FocusEvent : public Event {
 public:
  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";

  explicit FocusEvent(std::string type, InteractiveObjectPtr relatedObject = nullptr)
      : Event(std::move(type), true, false), relatedObject(std::move(relatedObject)) {}

  InteractiveObjectPtr relatedObject;  // the object on the other side of the change
  bool shiftKey = false;
  int keyCode = 0;
};

}  // namespace platform
