#pragma once

#include <SDL2/SDL_events.h>

#include "platform/display/declarations.h"

namespace platform {

// Turns SDL's pointer, touch, wheel, key and text events into stage input through the
// stage's input router. Window coordinates are stage coordinates (the stage follows the
// window's size). The first finger down acts as the pointer; mouse events SDL makes up
// from touches are dropped so that a tap arrives once.
class SdlInput {
 public:
  explicit SdlInput(Stage& stage) : m_stage(stage) {}

  // The window's size in its own coordinates, for touch positions (SDL gives them 0..1).
  void setWindowSize(int width, int height);
  // Returns whether the event was one of the kinds above.
  bool handle(const SDL_Event& event);

 private:
  Stage& m_stage;
  double m_width = 800;
  double m_height = 480;
  bool m_fingerDown = false;
  SDL_FingerID m_finger = 0;
};

}  // namespace platform
