/*
 * Shows the elite sweep: the missions still to do, the auto-sell box and the log. update keeps
 * Start and Close up and Cancel hidden whether or not a sweep runs, and the round marker is made
 * invisible once, at set-up.
 */
#include "challenge/SaoDangHero.h"

#include "platform/display/MovieClip.h"
#include "ui/ClickItem.h"

namespace challenge {

SaoDangHero::SaoDangHero() : SweepWindow(ASSET) { setSpriteInstance("MC", ASSET); }

SaoDangHero::~SaoDangHero() = default;

void SaoDangHero::configBaseUI() {
  SweepWindow::configBaseUI();
  marker()->setVisible(false);
}

SweepWindow::Choice SaoDangHero::choice() const {
  Choice chosen;
  // Mode and times keep their defaults; the elite request takes nothing but autoSell from the
  // choice.
  chosen.autoSell = autoSell();
  return chosen;
}

void SaoDangHero::update(const std::shared_ptr<SaoDangData>& model) {
  m_model = model;
  m_btnStart->setVisible(true);
  m_btnClose->setVisible(true);
  m_btnCancel->setVisible(false);
  m_txtTip->setVisible(logEmpty());
  m_checkBox->setChecked(model->isAutoSell);
  const bool running = model->isHeroSaoDanging;
  lockCheckBox(running);
  if (running) {
    placeMarker(model->roundIndex);
    m_txtTip->setVisible(false);
  } else {
    removeMarker();
  }
}

void SaoDangHero::updateMsg() {
  if (m_model && m_model->isHeroSaoDanging) {
    rebuildLog(m_model->msgListHero, m_model->roundIndex);
  }
}

void SaoDangHero::updateMonsters(const std::vector<SaoDangData::HeroMission>& list) {
  std::string text;
  for (const SaoDangData::HeroMission& mission : list) text += mission.name + "\n";
  // With no mission left there is nothing to start.
  enable(m_btnStart, !list.empty());
  setList(text);
}

}  // namespace challenge
