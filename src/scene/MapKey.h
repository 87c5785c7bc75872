#pragma once

#include "platform/core/EventDispatcher.h"

namespace platform {
class KeyboardEvent;
}

namespace scene {

// The scenes' keyboard state: which keys are down, with its own events for a movement key
// going down or up, the space key's release and the stage gaining or losing focus.
class MapKey {
 public:
  MapKey() = delete;

  static constexpr int W = 87;
  static constexpr int A = 65;
  static constexpr int S = 83;
  static constexpr int D = 68;
  static constexpr int Space = 32;
  static constexpr int RIGHT = 39;
  static constexpr int LEFT = 37;
  static constexpr int DOWN = 40;
  static constexpr int UP = 38;

  static constexpr const char* EVENT_KEY_CHANGE = "EVENT_KEY_CHANGE";
  static constexpr const char* EVENT_ACTIVATE = "EVENT_ACTIVATE";
  static constexpr const char* EVENT_SPACE = "EVENT_SPACE";

  // Follows the scene stage's focus, clears the keys and marks the movement keys.
  static void initKey();
  // Clears the keys and stops following the focus; the movement keys stay marked.
  static void uninitKey();
  static void keyDownHandler(platform::KeyboardEvent& event);
  static void keyUpHandler(platform::KeyboardEvent& event);

  static bool isDown(int keyCode);
  static bool isMoveKey(int keyCode);
  static void clearKeys();

  // Where its events go; listeners register through their owner's ListenerScope.
  static platform::EventDispatcher& dispatcher();
};

}  // namespace scene
