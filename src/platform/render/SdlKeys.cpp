/*
 * Maps SDL key codes to the runtime's numbers: runs of consecutive keys by arithmetic, the rest
 * through a table built on first use.
 */
#include "platform/render/SdlKeys.h"

#include <unordered_map>

namespace platform {

namespace {

const std::unordered_map<SDL_Keycode, int>& namedKeys() {
  // Left and right modifiers share a code, as do the Enter keys, so the number alone cannot tell
  // them apart.
  static const std::unordered_map<SDL_Keycode, int> table = {
      {SDLK_BACKSPACE, 8},      {SDLK_TAB, 9},
      {SDLK_RETURN, 13},        {SDLK_RETURN2, 13},
      {SDLK_KP_ENTER, 13},      {SDLK_LSHIFT, 16},
      {SDLK_RSHIFT, 16},        {SDLK_LCTRL, 17},
      {SDLK_RCTRL, 17},         {SDLK_LALT, 18},
      {SDLK_RALT, 18},          {SDLK_PAUSE, 19},
      {SDLK_CAPSLOCK, 20},      {SDLK_ESCAPE, 27},
      {SDLK_AC_BACK, 27},       {SDLK_SPACE, 32},
      {SDLK_PAGEUP, 33},        {SDLK_PAGEDOWN, 34},
      {SDLK_END, 35},           {SDLK_HOME, 36},
      {SDLK_LEFT, 37},          {SDLK_UP, 38},
      {SDLK_RIGHT, 39},         {SDLK_DOWN, 40},
      {SDLK_INSERT, 45},        {SDLK_DELETE, 46},
      {SDLK_KP_MULTIPLY, 106},  {SDLK_KP_PLUS, 107},
      {SDLK_KP_MINUS, 109},     {SDLK_KP_PERIOD, 110},
      {SDLK_KP_DIVIDE, 111},    {SDLK_NUMLOCKCLEAR, 144},
      {SDLK_SCROLLLOCK, 145},   {SDLK_SEMICOLON, 186},
      {SDLK_EQUALS, 187},       {SDLK_COMMA, 188},
      {SDLK_MINUS, 189},        {SDLK_PERIOD, 190},
      {SDLK_SLASH, 191},        {SDLK_BACKQUOTE, 192},
      {SDLK_LEFTBRACKET, 219},  {SDLK_BACKSLASH, 220},
      {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
  };
  return table;
}

}  // namespace

int keyCodeFromSdl(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return 48 + (key - SDLK_0);
  // SDL names letters by their lower-case characters, so c gives 65 + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return 65 + (key - SDLK_a);
  if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
  // SDL numbers keypad 0 after keypad 9, so it stands outside this run; keypad 5 gives 97 + 4 =
  // 101.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
  if (key == SDLK_KP_0) return 96;
  const auto& table = namedKeys();
  const auto it = table.find(key);
  return it == table.end() ? 0 : it->second;
}

}  // namespace platform
