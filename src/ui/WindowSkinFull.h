#pragma once

#include "ui/SymbolSkin.h"

namespace ui {

// A window skin with only the title font; no control reads it.
class WindowSkinFull : public SymbolSkin {
 public:
  explicit WindowSkinFull(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
