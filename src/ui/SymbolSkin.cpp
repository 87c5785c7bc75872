/*
 * Adds the names of the symbol images to the font settings declared by TAVOSkin, and describes the
 * class so that it can be created with a fallback skin.
 */
#include "ui/SymbolSkin.h"

namespace ui {

SymbolSkin::SymbolSkin(SkinPtr fallback) : TAVOSkin(std::move(fallback)) {
  for (const char* image : {"SymbolTitle", "SymbolTitle_Full", "SymbolCircle", "SymbolClose_Full",
                            "SymbolCloseDown_Full"}) {
    declareImage(image);
  }
}

const SkinClass& SymbolSkin::skinClass() {
  static const SkinClass cls("SymbolSkin", &TAVOSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<SymbolSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
