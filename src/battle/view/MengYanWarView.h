#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The nightmare tower's battles. A free view: its window leaves the windows below open.
class MengYanWarView : public FeatureWarView {
 public:
  MengYanWarView();
};

}  // namespace battle
