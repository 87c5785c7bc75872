#pragma once

#include "ui/TAVOSkin.h"

namespace ui {

// The box icons of check boxes.
class ChessBosSkin : public TAVOSkin {
 public:
  explicit ChessBosSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
