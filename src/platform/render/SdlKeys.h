#pragma once

#include <SDL2/SDL_keycode.h>

namespace platform {

// The key code the runtime reports for an SDL key (Enter 13, Escape 27, Left..Down 37..40,
// letters as their upper-case codes, F1 112 ...); 0 for keys it has no code for. The back
// key of a phone is Escape.
int keyCodeFromSdl(SDL_Keycode key);

}  // namespace platform
