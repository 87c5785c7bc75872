/*
 * Shows the normal sweep: while idle it offers the mode choice, round stepper and cost, and while
 * a sweep runs it shows the rounds left and Cancel instead. choice and update rely on the parts
 * configBaseUI looks up and the stepper it builds. update keeps the model it is given; updateMsg
 * reads the log from it later, and until it is there a stepper change leaves the cost line alone.
 */
#include "challenge/SaoDang.h"

#include <iterator>

#include "challenge/SaoDangLang.h"
#include "core/utils/Lang.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "shell/stepper/NumStepper.h"
#include "ui/ClickItem.h"
#include "ui/SymbolParts.h"

namespace challenge {

SaoDang::SaoDang() : SweepWindow(ASSET) { setSpriteInstance("MC", ASSET); }

SaoDang::~SaoDang() = default;

void SaoDang::configBaseUI() {
  SweepWindow::configBaseUI();
  const auto radios = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Radios");
  m_radios = radios;
  m_r0 = ui::requirePart<ui::ClickItem>(*radios, "_R0");
  m_r2 = ui::requirePart<ui::ClickItem>(*radios, "_R2");
  m_txtCost = ui::requirePart<platform::TextField>(*radios, "_txtCost");
  m_time = ui::requirePart(*this, "_McTime");
  m_timeText = ui::requirePart<platform::TextField>(
      *std::static_pointer_cast<platform::DisplayObjectContainer>(m_time), "_Txt");
  m_packSpace = ui::requirePart<platform::TextField>(*this, "_TxtPackSpace");

  // Pairs by position with MODE_LSIT: _R0 gets -1 (all rounds) and _R2 gets 1 (a count), so the
  // two orders must match.
  const std::shared_ptr<ui::ClickItem> buttons[] = {m_r0, m_r2};
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    buttons[i]->setGroup("radio");
    buttons[i]->setValue(SaoDangData::MODE_LSIT[i]);
  }
  m_r2->setChecked(true);

  // The placeholder only gives the position; the real stepper takes its place in the same
  // container and so hides together with the radios.
  const auto place = ui::requirePart(*radios, "_NumStepper");
  m_stepper = std::make_shared<shell::NumStepper>(ASSET);
  m_stepper->setX(place->x());
  m_stepper->setY(place->y());
  radios->removeChild(place);
  radios->addChild(m_stepper->content());
  m_stepper->showBtnMinMax(false);
  m_stepper->setValue(SaoDangData::defaultLun);
  m_stepperListeners.listen(*m_stepper->content(), platform::Event::CHANGE,
                            [this](platform::Event&) {
                              if (m_model) writeCost();
                            });
  m_stepperListeners.listen(*m_stepper->content(), platform::MouseEvent::MOUSE_DOWN,
                            [this](platform::Event&) { m_r2->setChecked(true); });
}

SweepWindow::Choice SaoDang::choice() const {
  Choice chosen;
  chosen.mode = m_r0->checked() ? SaoDangData::SAODANG_MODE_ALL : SaoDangData::SAODANG_MODE_TIME;
  chosen.autoSell = autoSell();
  chosen.times = m_stepper->value();
  return chosen;
}

void SaoDang::writeCost() {
  m_txtCost->setText(core::Lang::sprintf(SaoDangLang::SaoDangLun(),
                                         SaoDangData::actionPointEachRound * m_stepper->value()));
}

void SaoDang::update(const std::shared_ptr<SaoDangData>& model) {
  m_model = model;
  const bool running = model->isSaoDanging;
  m_time->setVisible(running);
  if (running) m_timeText->setText(core::Lang::sprintf(SaoDangLang::LeftLun(), model->_fightingNum));
  m_radios->setVisible(!running);
  m_btnStart->setVisible(!running);
  m_btnClose->setVisible(!running);
  m_btnCancel->setVisible(running);
  m_txtTip->setVisible(logEmpty());
  m_checkBox->setChecked(model->isAutoSell);
  m_packSpace->setText(std::to_string(model->packSpace()));
  // The names may come after this call returns, so the callback is tied to the window's life
  // instead of holding a bare this.
  model->getMonsters(platform::whileAlive(
      this, [](SaoDang& self, const std::string& text) { self.setList(text); }));
  lockCheckBox(running);
  if (running) {
    placeMarker(model->roundIndex);
    m_txtTip->setVisible(false);
  } else {
    removeMarker();
  }
  writeCost();
  const int most = model->MaxSaoDangTimes();
  // With 23 action points most is 4 and the range is 1 to 4; below 5 points both ends are 0, as a
  // minimum of 1 would lie above the maximum.
  m_stepper->setMinnum(most == 0 ? 0 : 1);
  m_stepper->setMaxnum(most);
}

void SaoDang::updateMsg() {
  // Once the sweep has stopped, this leaves the rows drawn last as they are.
  if (m_model && m_model->isSaoDanging) rebuildLog(m_model->msgList, m_model->roundIndex);
}

}  // namespace challenge
