#pragma once

#include "ui/TAVOSkin.h"

namespace ui {

// The groove and the three fills of progress bars, with their cut points.
class ProgressBarSkin : public TAVOSkin {
 public:
  explicit ProgressBarSkin(SkinPtr fallback = nullptr);

  static const SkinClass& skinClass();
  const SkinClass& getSkinClass() const override { return skinClass(); }
};

}  // namespace ui
