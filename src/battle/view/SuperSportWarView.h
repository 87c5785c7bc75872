#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The arena's battles: a challenge of the own player is refused with a tip; the award line
// shows when there are coins.
class SuperSportWarView : public FeatureWarView {
 public:
  SuperSportWarView();
  void show() override;
};

}  // namespace battle
