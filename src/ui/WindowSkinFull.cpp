/*
 * Adds a title font default to SymbolSkin and describes the class through one static descriptor,
 * built on the first call.
 */
#include "ui/WindowSkinFull.h"

namespace ui {

WindowSkinFull::WindowSkinFull(SkinPtr fallback) : SymbolSkin(std::move(fallback)) {
  declare("DialogBoxTitleFontFamily", std::string("Verdana"));
}

const SkinClass& WindowSkinFull::skinClass() {
  static const SkinClass cls("WindowSkinFull", &SymbolSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<WindowSkinFull>(fallback);
  });
  return cls;
}

}  // namespace ui
