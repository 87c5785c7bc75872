/*
 * Declares the two icon images that RadioButton names in its constructor, and describes the class
 * as derived from TAVOSkin.
 */
#include "ui/RadioButtonSkin.h"

namespace ui {

RadioButtonSkin::RadioButtonSkin(SkinPtr fallback) : TAVOSkin(std::move(fallback)) {
  for (const char* image : {"RadioButton0", "RadioButton1"}) declareImage(image);
}

const SkinClass& RadioButtonSkin::skinClass() {
  static const SkinClass cls("RadioButtonSkin", &TAVOSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<RadioButtonSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
