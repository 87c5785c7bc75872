#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace platform {

// Key codes as the runtime reports them. The phone's back key arrives as ESCAPE.
struct Keyboard {
  static constexpr int BACKSPACE = 8;
  static constexpr int TAB = 9;
  static constexpr int ENTER = 13;
  static constexpr int SHIFT = 16;
  static constexpr int CONTROL = 17;
  static constexpr int ALTERNATE = 18;
  static constexpr int ESCAPE = 27;
  static constexpr int SPACE = 32;
  static constexpr int PAGE_UP = 33;
  static constexpr int PAGE_DOWN = 34;
  static constexpr int END = 35;
  static constexpr int HOME = 36;
  static constexpr int LEFT = 37;
  static constexpr int UP = 38;
  static constexpr int RIGHT = 39;
  static constexpr int DOWN = 40;
  static constexpr int INSERT = 45;
  static constexpr int DELETE = 46;
  static constexpr int NUMBER_0 = 48;  // .. NUMBER_9 = 57
  static constexpr int A = 65;         // .. Z = 90
  static constexpr int F1 = 112;       // .. F12 = 123
  static constexpr int number(int digit) { return NUMBER_0 + digit; }
  static constexpr int letter(char upper) { return A + (upper - 'A'); }
  static constexpr int function(int n) { return F1 + n - 1; }
};

// KEY_DOWN / KEY_UP, bubbling from the focus object (or the stage) to the stage.
class KeyboardEvent : public Event {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";
  static constexpr const char* KEY_UP = "keyUp";

  KeyboardEvent(std::string type, std::uint32_t charCode = 0, int keyCode = 0, bool bubbles = true,
                bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), charCode(charCode), keyCode(keyCode) {}

  std::uint32_t charCode;  // the character typed, 0 for none
  int keyCode;
  bool ctrlKey = false;
  bool shiftKey = false;
  bool altKey = false;
};

}  // namespace platform
