/*
 * Declares the font size, colour and family that derived skins inherit, and keeps one shared class
 * descriptor whose factory passes on the fallback.
 */
#include "ui/TAVOSkin.h"

namespace ui {

TAVOSkin::TAVOSkin(SkinPtr fallback) : Skin(std::move(fallback)) {
  declare("FontSize", 12.0);
  declare("FontColor", double(0xDCECAB));
  declare("FontFamily", std::string("Verdana"));
}

const SkinClass& TAVOSkin::skinClass() {
  static const SkinClass cls("TAVOSkin", &Skin::skinClass(),
                             [](SkinPtr fallback) { return std::make_shared<TAVOSkin>(fallback); });
  return cls;
}

}  // namespace ui
