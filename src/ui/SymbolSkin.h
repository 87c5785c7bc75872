#pragma once

#include "ui/TAVOSkin.h"

namespace ui {

// The pictures of symbols: title plates, the slider ball and the close button.
class SymbolSkin : public TAVOSkin {
 public:
  explicit SymbolSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
