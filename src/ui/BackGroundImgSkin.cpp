/*
 * Declares the "Img" image that BackGroundImg clones, and describes the skin through one class
 * object, built on first use, with a factory.
 */
#include "ui/BackGroundImgSkin.h"

namespace ui {

BackGroundImgSkin::BackGroundImgSkin(SkinPtr fallback) : TAVOSkin(std::move(fallback)) {
  declareImage("Img");
}

const SkinClass& BackGroundImgSkin::skinClass() {
  static const SkinClass cls("BackGroundImgSkin", &TAVOSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<BackGroundImgSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
