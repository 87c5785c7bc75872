/*
 * Translates SDL input events into calls on the stage's input router and tells the caller whether
 * the event was an input event at all. Events dropped on purpose still count as handled, so the
 * caller looks no further. Touch positions are scaled by the stored window size, while
 * m_fingerDown and m_finger remember between events which finger is the pointer.
 */
#include "platform/render/SdlInput.h"

#include <SDL2/SDL_touch.h>

#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/render/SdlKeys.h"

namespace platform {

namespace {

KeyModifiers modifiersOf(Uint16 mod) {
  return {(mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0};
}

// SDL's mouse and wheel events carry no modifier state, so the keyboard is asked while the event
// is handled.
KeyModifiers currentModifiers() { return modifiersOf(static_cast<Uint16>(SDL_GetModState())); }

// The character a key types on its own, as key events report it; 0 for none.
std::uint32_t charCodeOf(const SDL_Keysym& key) {
  // Letters follow Shift or Caps Lock, other printable keys do not: Shift+A gives 65, Shift+1
  // still 49.
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z && (key.mod & (KMOD_SHIFT | KMOD_CAPS)))
    return static_cast<std::uint32_t>(sym - SDLK_a + 'A');
  if (sym >= 32 && sym < 127) return static_cast<std::uint32_t>(sym);
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return 27;
    case SDLK_DELETE:
      return 127;
    default:
      return 0;
  }
}

}  // namespace

void SdlInput::setWindowSize(int width, int height) {
  m_width = width;
  m_height = height;
}

bool SdlInput::handle(const SDL_Event& e) {
  InputRouter& input = m_stage.input();
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input.pointerMove(e.motion.x, e.motion.y, currentModifiers());
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input.pointerDown(e.button.x, e.button.y, currentModifiers());
      else
        input.pointerUp(e.button.x, e.button.y, currentModifiers());
      return true;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // A flipped wheel reports the opposite sign; negating it gives both settings one direction.
      const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (y != 0) input.wheel(y, currentModifiers());
      return true;
    }
    case SDL_FINGERDOWN:
      // Further fingers are ignored until the first one lifts.
      if (m_fingerDown) return true;
      m_fingerDown = true;
      m_finger = e.tfinger.fingerId;
      // A finger has no hover, so the pointer is moved first and the press lands at the new spot:
      // x 0.5 in an 800-wide window is 400.
      input.pointerMove(e.tfinger.x * m_width, e.tfinger.y * m_height);
      input.pointerDown(e.tfinger.x * m_width, e.tfinger.y * m_height);
      return true;
    case SDL_FINGERMOTION:
      if (m_fingerDown && e.tfinger.fingerId == m_finger)
        input.pointerMove(e.tfinger.x * m_width, e.tfinger.y * m_height);
      return true;
    case SDL_FINGERUP:
      if (!m_fingerDown || e.tfinger.fingerId != m_finger) return true;
      m_fingerDown = false;
      input.pointerUp(e.tfinger.x * m_width, e.tfinger.y * m_height);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int keyCode = keyCodeFromSdl(e.key.keysym.sym);
      // The event's own modifiers are used, as they were when the key moved.
      const KeyModifiers mods = modifiersOf(e.key.keysym.mod);
      if (e.type == SDL_KEYDOWN)
        input.keyDown(keyCode, charCodeOf(e.key.keysym), mods);
      else
        input.keyUp(keyCode, charCodeOf(e.key.keysym), mods);
      return true;
    }
    case SDL_TEXTINPUT:
      input.textInput(e.text.text);
      return true;
    default:
      return false;
  }
}

}  // namespace platform
