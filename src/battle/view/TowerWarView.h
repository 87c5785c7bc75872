#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The tower's battles. A free view: its window leaves the windows below open.
class TowerWarView : public FeatureWarView {
 public:
  TowerWarView();
};

}  // namespace battle
