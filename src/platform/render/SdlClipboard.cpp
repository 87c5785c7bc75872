/*
 * Passes clipboard text straight to and from SDL, keeping no copy of its own.
 */
#include "platform/render/SdlClipboard.h"

#include <SDL2/SDL_clipboard.h>
#include <SDL2/SDL_stdinc.h>

namespace platform {

void SdlClipboard::setText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string SdlClipboard::text() const {
  char* raw = SDL_GetClipboardText();
  std::string text = raw ? raw : "";
  // SDL_GetClipboardText hands over a buffer the caller must free, once the string holds a copy.
  SDL_free(raw);
  return text;
}

void SdlClipboard::clear() { SDL_SetClipboardText(""); }

}  // namespace platform
