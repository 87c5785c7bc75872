#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The escort robbing battles; the award line shows when there are coins or reputation.
class TakeBibleWarView : public FeatureWarView {
 public:
  TakeBibleWarView();
};

}  // namespace battle
