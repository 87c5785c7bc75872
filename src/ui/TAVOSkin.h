#pragma once

#include "ui/Skin.h"

namespace ui {

// The base skin of the skinned controls: the font of their text.
class TAVOSkin : public Skin {
 public:
  explicit TAVOSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
