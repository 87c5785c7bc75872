/*
 * Shows the message, button and countdown that belong to the current activity state and reports
 * button presses with an activity flag. setState picks a row of a fixed table, while setLeftTime
 * feeds the timer separately, so the state decides whether the countdown is visible and the
 * seconds decide whether it runs. Both use parts made in configBaseUI, which must have run first.
 */
#include "familywar/FamilyWarTip.h"

#include <string>

#include "core/mvc/window/View.h"
#include "core/utils/TimeFormat.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "familywar/FamilyWarActivityLang.h"
#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

constexpr double kTipY = 90;
constexpr double kTipYCounting = 64;  // above the countdown
constexpr int kTickMs = 1000;

using Activity = FamilyWarActivityEnum;

// What each activity state shows: the button's text, the message, and the countdown.
struct StateView {
  int state;
  std::string (*button)();
  std::string (*message)();
  bool countdown;
};
// FINISH borrows the BETTING button text, and onOperate reports it as BETTING too. Only BETTING
// shows the countdown.
constexpr StateView kStates[] = {
    {Activity::SIGN, &FamilyWarActivityLang::SIGN, &FamilyWarActivityLang::WAR_SIGN, false},
    {Activity::BETTING, &FamilyWarActivityLang::BETTING, &FamilyWarActivityLang::WAR_CD_TIME, true},
    {Activity::WAR, &FamilyWarActivityLang::WAR, &FamilyWarActivityLang::WAR_START, false},
    {Activity::FINISH, &FamilyWarActivityLang::BETTING, &FamilyWarActivityLang::VIEW_WAR_BETTING,
     false},
};

}  // namespace

FamilyWarTip::FamilyWarTip() { setSpriteInstance("FamilyWarTip", ASSET); }

FamilyWarTip::~FamilyWarTip() { m_listeners.clear(); }

void FamilyWarTip::configBaseUI() {
  TitleWindow::configBaseUI();
  m_tip = ui::requirePart<ui::Label>(*this, "_tip");
  m_timerTip = ui::requirePart<ui::Label>(*this, "_timerTip");
  m_op = ui::requirePart<ui::Button>(*this, "_op");
  // Created idle; setLeftTime starts it.
  m_timer = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(), kTickMs);
  m_listeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { onTick(); });
  m_listeners.listen(*m_op, platform::MouseEvent::CLICK, [this](platform::Event&) { onOperate(); });
}

void FamilyWarTip::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

// The defaults come first, so that a row only has to change what differs and nothing of the
// previous state's layout stays behind.
void FamilyWarTip::setState(int state) {
  m_state = state;
  m_op->setVisible(true);
  m_tip->setVisible(true);
  m_timerTip->setVisible(false);
  m_tip->setY(kTipY);
  for (const StateView& shown : kStates) {
    if (shown.state != state) continue;
    m_op->setText(shown.button());
    m_tip->setText(shown.message());
    m_timerTip->setVisible(shown.countdown);
    if (shown.countdown) m_tip->setY(kTipYCounting);
    // The seconds left keep their value; only the ticking ends.
    if (state == Activity::WAR) stopTimer();
    return;
  }
  // A state the war does not know offers no operation.
  m_op->setVisible(false);
}

// A positive value shows at the next tick, and a running timer is not restarted, so its rhythm
// holds.
void FamilyWarTip::setLeftTime(int seconds) {
  m_leftTime = seconds;
  if (seconds > 0) {
    if (!m_timer->running()) m_timer->start();
    return;
  }
  stopTimer();
  // Written directly, as no further tick will redraw the label.
  m_timerTip->setText("00:00:00");
}

bool FamilyWarTip::counting() const { return m_timer && m_timer->running(); }

// The stop comes one tick after zero is reached: from 2 the ticks draw 1, then 0, and the third
// finds 0, stops and draws 0 again. The count therefore never goes below zero through ticking.
void FamilyWarTip::onTick() {
  if (m_leftTime > 0) {
    --m_leftTime;
  } else {
    stopTimer();
  }
  showTime();
}

void FamilyWarTip::showTime() { m_timerTip->setText(core::TimeFormat::mainTime(m_leftTime, ":")); }

void FamilyWarTip::stopTimer() {
  if (m_timer) m_timer->stop();
}

void FamilyWarTip::onOperate() {
  // In the FINISH state the button opens what BETTING opens, so the callback gets the BETTING
  // flag; other states pass unchanged.
  const int flag = m_state == Activity::FINISH ? Activity::BETTING : m_state;
  if (const auto callback = m_onOperate) callback(flag);
}

// Timer, handlers and callbacks go before baseClear, so nothing can call back into the layout
// while it is taken down. The handlers return only with another configBaseUI.
void FamilyWarTip::clear() {
  stopTimer();
  m_listeners.clear();
  m_onOperate = nullptr;
  m_onClose = nullptr;
  baseClear();
}

}  // namespace familywar
