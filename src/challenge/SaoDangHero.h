#pragma once

#include <memory>
#include <vector>

#include "challenge/ISaoDangHero.h"
#include "challenge/SweepWindow.h"

namespace challenge {

// The elite sweep window (symbol "MC" of "SaoDangHero"): the hero missions still to sweep in
// `_McMonster`, auto-sell, Start and the award log, one row a mission. Its round marker stays
// invisible.
class SaoDangHero : public SweepWindow, public ISaoDangHero {
 public:
  static constexpr const char* ASSET = "SaoDangHero";

  SaoDangHero();
  ~SaoDangHero() override;

  void update(const std::shared_ptr<SaoDangData>& model) override;
  void updateMsg() override;
  void updateMonsters(const std::vector<SaoDangData::HeroMission>& list) override;

 protected:
  void configBaseUI() override;
  Choice choice() const override;
};

}  // namespace challenge
