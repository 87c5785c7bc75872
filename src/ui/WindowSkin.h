#pragma once

#include "ui/SymbolSkin.h"

namespace ui {

// The bodies and title strips of dialog boxes.
class WindowSkin : public SymbolSkin {
 public:
  explicit WindowSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
