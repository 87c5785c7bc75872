#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The family war's battles, which end straight in onClose; a window still open is closed
// before the next one.
class FamilyWarView : public FeatureWarView {
 public:
  FamilyWarView();
  void show() override;
};

}  // namespace battle
