#pragma once

#include "ui/TAVOSkin.h"

namespace ui {

// The texture of the bitmap background.
class BackGroundImgSkin : public TAVOSkin {
 public:
  explicit BackGroundImgSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
