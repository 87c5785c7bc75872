/*
 * Declares default values for a dialog box's title font, images and two points on top of
 * SymbolSkin's, and hands out one shared descriptor whose factory builds further instances with a
 * given fallback.
 */
#include "ui/WindowSkin.h"

namespace ui {

WindowSkin::WindowSkin(SkinPtr fallback) : SymbolSkin(std::move(fallback)) {
  declare("DialogBoxTitleFontFamily", std::string("Verdana"));
  declareImage("DialogBoxBg");
  declare("DialogBoxBgP1", platform::Point{40, 40});
  declare("DialogBoxBgP2", platform::Point{60, 60});
  declareImage("DialogBoxBg1");
  declareImage("DialogBoxTopBg");
  declareImage("DialogBoxTopBg_Full");
}

const SkinClass& WindowSkin::skinClass() {
  static const SkinClass cls("WindowSkin", &SymbolSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<WindowSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
