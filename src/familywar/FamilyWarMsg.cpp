/*
 * Draws the battle HUD from pushed values and runs one countdown for two phases. toWait and toWar
 * set the phase flags and the seconds left, a one-second timer counts these down, and showTime
 * picks the text from the flags. The timer and the listeners come into being in configBaseUI and
 * reset drops the listeners, so after a reset no tick or click arrives until configBaseUI runs
 * again.
 */
#include "familywar/FamilyWarMsg.h"

#include <algorithm>

#include "core/mvc/window/View.h"
#include "core/utils/TimeFormat.h"
#include "familywar/FamilyWarMsgLang.h"
#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

// Panel 0 is the left side and panel 1 the right; the side counts `_TFMSG0` and `_TFMSG1` follow
// the same order.
constexpr const char* kLeftHead = "_MCHead0";
constexpr const char* kRightHead = "_MCHead1";
constexpr const char* kTextFields[] = {"_TFMSG0", "_TFMSG1", "_TFTime"};

}  // namespace

FamilyWarMsg::FamilyWarMsg() { setSpriteInstance(ASSET); }

FamilyWarMsg::~FamilyWarMsg() {
  // The handlers capture this, so they are dropped before the sprite is cleared.
  reset();
  baseClear();
}

void FamilyWarMsg::configBaseUI() {
  for (const char* name : kTextFields) {
    ui::requirePart<platform::TextField>(*this, name)->setMouseEnabled(false);
  }
  // The results are not kept: these lookups cover the same part names that drawLevel and drawGuard
  // fetch again at each update.
  for (const char* name : {kLeftHead, kRightHead}) {
    const auto head = ui::requirePart<platform::DisplayObjectContainer>(*this, name);
    ui::requirePart<platform::TextField>(*head, "TFName");
    ui::requirePart<platform::TextField>(*head, "TFHealth");
    ui::requirePart<platform::MovieClip>(*head, "MCLift");
  }
  // The timer is only created here; the first positive toWait or toWar starts it.
  m_timer = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(), TICK_MS);
  m_timerListeners.listen(*m_timer, platform::Timer::TIMER, [this](platform::Event&) { onTick(); });
  m_buttonListeners.listen(*ui::requirePart(*this, "_BtnOut"), platform::MouseEvent::CLICK,
                           [this](platform::Event&) {
                             // A copy: leaving may reset this HUD.
                             if (const auto leave = _onLeave) leave();
                           });
}

void FamilyWarMsg::reset() {
  m_timerListeners.clear();
  if (m_timer) m_timer->stop();
  _onLeave = nullptr;
  m_buttonListeners.clear();
}

bool FamilyWarMsg::ticking() const { return m_timer && m_timer->running(); }

// While preparing, _ready is false and showTime uses the preparation text. A positive value
// replaces the seconds left and the label follows at the next tick, so toWait(90) first draws 89
// seconds.
void FamilyWarMsg::toWait(int seconds) {
  if (seconds <= 0) {
    _ready = true;
    stopTimer();
    _leftTime = 0;
    return;
  }
  _ready = false;
  _leftTime = seconds;
  startTimer();
}

void FamilyWarMsg::toWar(int seconds) {
  // Set in both branches, since a war push means the preparation is over even if no toWait(0) came
  // before it.
  _ready = true;
  if (seconds <= 0) {
    _finished = true;
    stopTimer();
    _leftTime = 0;
    // Written directly, because the stopped timer will not call showTime again.
    setText("_TFTime", FamilyWarMsgLang::WAR_FINISH());
    return;
  }
  _finished = false;
  _leftTime = seconds;
  startTimer();
}

void FamilyWarMsg::startTimer() {
  // A running timer is left alone, so a repeated push corrects the seconds without shifting the
  // tick rhythm.
  if (m_timer && !m_timer->running()) m_timer->start();
}

void FamilyWarMsg::stopTimer() {
  if (m_timer) m_timer->stop();
}

// The drawing comes after the stop so that zero still shows: from 1 the count falls to 0, the
// timer stops and the zero time is drawn. Running out does not set _finished; only toWar with 0 or
// below does.
void FamilyWarMsg::onTick() {
  --_leftTime;
  if (_leftTime <= 0) stopTimer();
  showTime();
}

void FamilyWarMsg::showTime() {
  const std::string time = core::TimeFormat::mainTime(std::max(_leftTime, 0), ":");
  // _ready is tested first, so a _finished left from an earlier war does not show during a new
  // preparation.
  if (!_ready) {
    setText("_TFTime", FamilyWarMsgLang::PREPARE_TIME(time));
  } else if (!_finished) {
    setText("_TFTime", FamilyWarMsgLang::WAR_TIME(time));
  } else {
    setText("_TFTime", FamilyWarMsgLang::WAR_FINISH());
  }
}

void FamilyWarMsg::setText(const std::string& field, const std::string& text) {
  ui::requirePart<platform::TextField>(*this, field)->setText(text);
}

void FamilyWarMsg::leftLevel(int level) { drawLevel(kLeftHead, _leftName, std::to_string(level)); }

void FamilyWarMsg::rightLevel(const std::string& level) {
  drawLevel(kRightHead, _rightName, level);
}

// The line is name, space, level, suffix: name "A" and level 12 give "A 12" followed by the
// BOSS_LEVEL text. A name set later shows only at the next level call.
void FamilyWarMsg::drawLevel(const char* head, const std::string& name, const std::string& level) {
  const auto panel = ui::requirePart<platform::DisplayObjectContainer>(*this, head);
  ui::requirePart<platform::TextField>(*panel, "TFName")
      ->setText(name + " " + level + FamilyWarMsgLang::BOSS_LEVEL());
}

void FamilyWarMsg::leftNum(int count) {
  setText("_TFMSG0", FamilyWarMsgLang::WAR_MEMBER_NUM(count));
}

void FamilyWarMsg::rightNum(int count) {
  setText("_TFMSG1", FamilyWarMsgLang::WAR_MEMBER_NUM(count));
}

void FamilyWarMsg::updateLeftGuard(int hp, int maxHp) { drawGuard(kLeftHead, hp, maxHp); }

void FamilyWarMsg::updateRightGuard(int hp, int maxHp) { drawGuard(kRightHead, hp, maxHp); }

// The text prints both numbers as given, while the bar goes through barFrame and stays within its
// frames.
void FamilyWarMsg::drawGuard(const char* head, int hp, int maxHp) {
  const auto panel = ui::requirePart<platform::DisplayObjectContainer>(*this, head);
  ui::requirePart<platform::TextField>(*panel, "TFHealth")
      ->setText(std::to_string(hp) + "/" + std::to_string(maxHp));
  ui::requirePart<platform::MovieClip>(*panel, "MCLift")->gotoAndStop(barFrame(hp, maxHp));
}

int FamilyWarMsg::barFrame(int hp, int maxHp) {
  // Also keeps a zero maximum out of the division below.
  if (hp <= 0 || maxHp <= 0) return 1;
  // In 64 bits: hp × 200 passes the int range for a guardian of some ten million points.
  const std::int64_t frame = std::int64_t{hp} * (BAR_FRAMES - 1) / maxHp + 1;
  // 50 of 200 gives 50 × 200 / 200 + 1 = frame 51; 300 of 200 would give 301 and is held at 201.
  return static_cast<int>(std::clamp<std::int64_t>(frame, 1, BAR_FRAMES));
}

}  // namespace familywar
