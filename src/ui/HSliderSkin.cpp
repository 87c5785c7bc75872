/*
 * Declares the slider's track image and the two points HSlider reads to slice it.
 */
#include "ui/HSliderSkin.h"

namespace ui {

HSliderSkin::HSliderSkin(SkinPtr fallback) : SymbolSkin(std::move(fallback)) {
  for (const char* image : {"HSlider_Track"}) declareImage(image);
  declare("HSlider_TrackP1", platform::Point{17, 9});
  declare("HSlider_TraceP2", platform::Point{197, 10});
}

const SkinClass& HSliderSkin::skinClass() {
  // Built once, on the first call, so callers share one object.
  static const SkinClass cls("HSliderSkin", &SymbolSkin::skinClass(), [](SkinPtr fallback) {
    return std::make_shared<HSliderSkin>(fallback);
  });
  return cls;
}

}  // namespace ui
