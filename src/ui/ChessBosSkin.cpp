/*
 * Declares the two box pictures, under the names that CheckBox uses for its unticked and ticked
 * icons.
 */
#include "ui/ChessBosSkin.h"

namespace ui {

ChessBosSkin::ChessBosSkin(SkinPtr fallback) : TAVOSkin(std::move(fallback)) {
  for (const char* image : {"CheckBox0", "CheckBox1"}) declareImage(image);
}

const SkinClass& ChessBosSkin::skinClass() {
  static const SkinClass cls("ChessBosSkin", &TAVOSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<ChessBosSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
