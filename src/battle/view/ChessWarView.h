#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The dice board's battles.
class ChessWarView : public FeatureWarView {
 public:
  ChessWarView();
};

}  // namespace battle
