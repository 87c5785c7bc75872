#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/display/declarations.h"

namespace platform {

// A pointer event. MOUSE_OVER/MOUSE_OUT bubble; ROLL_OVER/ROLL_OUT do not and go to every
// ancestor entered or left. localX/localY are in the target's space, stageX/stageY in the
// stage's; the input router fills both.
class MouseEvent : public Event {
 public:
  static constexpr const char* CLICK = "click";
  static constexpr const char* DOUBLE_CLICK = "doubleClick";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_UP = "mouseUp";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_OVER = "mouseOver";
  static constexpr const char* MOUSE_OUT = "mouseOut";
  static constexpr const char* ROLL_OVER = "rollOver";
  static constexpr const char* ROLL_OUT = "rollOut";
  static constexpr const char* MOUSE_WHEEL = "mouseWheel";

  explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false,
                      double localX = 0, double localY = 0)
      : Event(std::move(type), bubbles, cancelable), localX(localX), localY(localY) {}

  double localX;
  double localY;
  double stageX = 0;
  double stageY = 0;
  int delta = 0;  // wheel: > 0 away from the user
  bool buttonDown = false;
  bool ctrlKey = false;
  bool shiftKey = false;
  bool altKey = false;
  InteractiveObjectPtr relatedObject;  // over/out: the object left or entered
};

}  // namespace platform
