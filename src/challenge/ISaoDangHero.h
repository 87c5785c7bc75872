#pragma once

#include <memory>
#include <vector>

#include "challenge/ISweepWindow.h"
#include "challenge/SaoDangData.h"

namespace challenge {

// The elite sweep window as its view drives it.
class ISaoDangHero : public virtual ISweepWindow {
 public:
  virtual void update(const std::shared_ptr<SaoDangData>& model) = 0;
  // The missions still to sweep; Start is grey while there are none.
  virtual void updateMonsters(const std::vector<SaoDangData::HeroMission>& list) = 0;
};

}  // namespace challenge
