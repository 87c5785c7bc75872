#pragma once

#include "ui/SymbolSkin.h"

namespace ui {

// The groove of the slider and its nine-slice cuts.
class HSliderSkin : public SymbolSkin {
 public:
  explicit HSliderSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
