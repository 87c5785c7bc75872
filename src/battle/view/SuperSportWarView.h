#pragma once

#include "battle/view/FeatureWarView.h"

namespace battle {

// The arena's battles: a challenge of the own player is refused with a tip; the award line
// shows when there are coins; the map's item prompts show once the battle has closed.
class SuperSportWarView : public FeatureWarView {
 public:
  SuperSportWarView();
  void show() override;
  void start() override;
  // The last show started the battle; false when it was refused.
  bool started() const { return m_started; }

 private:
  bool m_started = false;
};

}  // namespace battle
