#pragma once

#include "ui/TAVOSkin.h"

namespace ui {

// The pictures and nine-slice points of the button styles.
class ButtonSkin : public TAVOSkin {
 public:
  explicit ButtonSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
