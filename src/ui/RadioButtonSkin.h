#pragma once

#include "ui/TAVOSkin.h"

namespace ui {

// The button icons of radio buttons.
class RadioButtonSkin : public TAVOSkin {
 public:
  explicit RadioButtonSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
