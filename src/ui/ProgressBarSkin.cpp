/*
 * Declares the images and cut points that ProgressBar::initSkin() looks up by name, and registers
 * the class as derived from TAVOSkin.
 */
#include "ui/ProgressBarSkin.h"

namespace ui {

ProgressBarSkin::ProgressBarSkin(SkinPtr fallback) : TAVOSkin(std::move(fallback)) {
  for (const char* image :
       {"ProgressBarBg", "ProgressBarBody_Blue", "ProgressBarBody_Green", "ProgressBarBody_Yellow"})
    declareImage(image);
  // ProgressBar uses only the x of these points, here 10 and 206.
  declare("ProgressBarBgP1", platform::Point{10, 7});
  declare("ProgressBarBgP2", platform::Point{206, 11});
  declare("ProgressBarBodyP1", platform::Point{10, 5});
  declare("ProgressBarBodyP2", platform::Point{206, 8});
}

const SkinClass& ProgressBarSkin::skinClass() {
  static const SkinClass cls("ProgressBarSkin", &TAVOSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<ProgressBarSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
