/*
 * Moves one runner along the road and keeps its countdown and hover tip. Position and seconds left
 * are both worked out from the record's endTime and the loop's clock, so late ticks do not add up
 * to an error. playerData supplies the record, protection the role and figure, getTimeData places
 * the runner and starts the timer, and tip hooks onto the figure, each using what earlier steps
 * stored. tick runs until no seconds are left and then reports the arrival, which the road display
 * answers by clearing the runner.
 */
#include "escort/road/Move.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "core/utils/FontUtils.h"
#include "core/utils/HtmlText.h"
#include "escort/TakeBibleType.h"
#include "escort/road/TakeBibleRoadLang.h"
#include "escort/road/TakeBibleRole.h"
#include "escort/road/TakeBibleState.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace escort::road {

namespace {

using core::HtmlText;
using Lang = TakeBibleRoadLang;

// The name is a function, so its text is fetched when protection runs and the table itself can be
// constexpr.
struct RoleLook {
  std::string (*name)();
  std::uint32_t color;
};

// By role id 1 to 5.
constexpr std::array<RoleLook, 5> kRoles{{{&Lang::blm, 0xFFFFFF},
                                          {&Lang::swj, 0x22AC38},
                                          {&Lang::zbj, 0x00AEEF},
                                          {&Lang::swk, 0xFF00FF},
                                          {&Lang::ts, 0xFFF100}}};

constexpr std::uint32_t kNameColor = 0xFFCC00;
constexpr std::uint32_t kRobEmptyColor = 0x0099FF;
constexpr std::uint32_t kRobMinColor = 0x999999;
constexpr double kTipLeading = 8;
constexpr int kHighlight = 2;
constexpr int kNormal = 1;

// Id 1 is entry 0 and id 5 is entry 4; other ids give null, which protection turns into an empty
// name in white.
const RoleLook* lookOf(int roleId) {
  return roleId >= 1 && roleId <= static_cast<int>(kRoles.size()) ? &kRoles[roleId - 1] : nullptr;
}

std::string white(const std::string& text) { return HtmlText::white(text); }

// Minutes and seconds without leading zeros; hours only from one hour on, so that a long run
// does not read as a short one.
std::string secondsText(int seconds) {
  // 3725 seconds give 1 hour with 125 left, hence 2 minutes and 5 seconds; 45 seconds read as 0
  // minutes and 45 seconds.
  std::string text;
  int rest = seconds;
  if (rest >= 3600) {
    text += std::to_string(rest / 3600) + "小时";
    rest %= 3600;
  }
  const int minutes = rest / 60;
  return text + std::to_string(minutes) + Lang::Branch() + std::to_string(rest - minutes * 60) +
         Lang::Seconds();
}

std::string amounts(int money, int rep) {
  return HtmlText::green(std::to_string(money) + Lang::Coin()) + white("，") +
         HtmlText::green(std::to_string(rep) + Lang::Fram2());
}

}  // namespace

Move::Move(platform::Loop& loop) : m_loop(loop) { setSpriteInstance("Move", ASSET); }

Move::~Move() { clear(); }

void Move::configBaseUI() {
  ui::requirePart(*this, "_Msg")->setVisible(false);
  _tipFlie = std::make_shared<platform::TextField>();
  _tipFlie->setAutoSize(platform::TextFieldAutoSize::Left);
  // The tip shows under the pointer: taps go through it to the road.
  _tipFlie->setMouseEnabled(false);
  _tipFlie->setVisible(false);
}

std::int64_t Move::now() const { return m_loop.getTimer(); }

bool Move::ticking() const { return _isTimeStart && _moveTime && _moveTime->running(); }

void Move::playerData(const TakeBibleInfoPtr& record) {
  _playerData = record;
  if (!record) return;
  record->protectName = HtmlText::format(_escortPlayer, 12, _escortColor);
  // A record that arrives during the hover shows in the open tip at once.
  if (_isOver) drawTip();
}

void Move::protection(int roleId) {
  _protection = roleId;
  const RoleLook* look = lookOf(roleId);
  _escortPlayer = look ? look->name() : std::string();
  _escortColor = look ? look->color : 0xFFFFFF;
  // The old figure loses its listeners and its place before the new one is added, so a change of
  // role never leaves two figures.
  m_figureListeners.clear();
  if (m_modeType) removeChild(m_modeType->Instance());
  m_modeType = TakeBibleRole::of(roleId);
  if (!m_modeType) return;
  const platform::SpritePtr figure = m_modeType->Instance();
  addChild(figure);
  figure->setButtonMode(true);
  m_figureListeners.listen(*figure, platform::MouseEvent::ROLL_OVER,
                           [this](platform::Event&) { over(); });
  m_figureListeners.listen(*figure, platform::MouseEvent::ROLL_OUT,
                           [this](platform::Event&) { out(); });
  m_figureListeners.listen(*figure, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The members are read at the click: getTimeData fills _playerId and isMainPlayer only after
    // this listener is made.
    if (m_onRob) m_onRob(_playerData, _playerId, false, isMainPlayer);
  });
}

void Move::getTimeData(const TakeBibleInfoPtr& record) {
  if (!record) return;
  _playerId = record->id;
  if (!_moveTime) {
    _moveTime = std::make_unique<platform::Timer>(m_loop, TICK_MS);
    m_timerListener.listen(*_moveTime, platform::Timer::TIMER,
                           [this](platform::Event&) { tick(); });
  }
  // Repeated calls share one timer, and the reset makes the next tick come a full interval after
  // this call.
  _moveTime->reset();
  _overTime = record->leftTime;
  moveAction();
  _moveTime->start();
  _isTimeStart = true;
  if (record->isMine) {
    isMainPlayer = true;
    // Shared with the road display, whose changeLastTime reads it to tell whether an own runner is
    // under way.
    TakeBibleState::mainPlayer = true;
    if (m_modeType) m_modeType->frame(kHighlight);
  }
}

void Move::getStageWidth(double) { moveAction(); }

void Move::tip(shell::ITip* tip) {
  m_tip = tip;
  _tipFlie->setVisible(false);
  // The figure is the hover target, so protection has to run before this.
  if (m_tip && m_modeType)
    m_tip->addTarget(m_modeType->content(), platform::DisplayObjectPtr(_tipFlie));
}

void Move::onDownTime(std::function<void(int)> fn) {
  m_onDownTime = std::move(fn);
  // isMainPlayer is set by getTimeData, so the immediate call happens only when the callback is
  // given after it.
  if (isMainPlayer && m_onDownTime) m_onDownTime(_overTime);
}

int Move::timeMoved() const {
  const auto* role = TakeBibleType::getRole(_protection);
  if (role == nullptr || !_playerData) return 0;
  // endTime is in milliseconds. With a role time of 1200 and an arrival 300000 ms ahead, 1200 -
  // 300 = 900 seconds are under way.
  const int time = std::atoi(core::CustomObject::field(*role, "time").c_str());
  // Bounded, so that an arrival as far off as the server's seconds reach still converts.
  const double moved = time - static_cast<double>(_playerData->endTime - now()) * 0.001;
  return static_cast<int>(std::clamp(moved, double{std::numeric_limits<int>::min()},
                                     double{std::numeric_limits<int>::max()}));
}

void Move::moveAction() {
  // A record with more time left than its role's travel time waits at the start.
  const int moved = std::max(0, timeMoved());
  // At a SPEED of 1, 900 seconds under way give x = 900 / 1200 * 800 = 600.
  setX(TakeBibleState::SPEED(_protection) * moved / ROAD_SECONDS * ROAD_UNITS);
}

void Move::tick() {
  // The countdown follows the arrival moment, so a runner leaves when its record says it
  // arrives, never earlier and never below 0.
  _overTime = secondsLeft();
  moveAction();
  if (isMainPlayer && m_onDownTime) m_onDownTime(_overTime);
  if (_overTime > 0) return;
  // The timer stops before the arrival is reported, because the road display's handler clears this
  // runner and with it the timer.
  _moveTime->stop();
  if (m_onMoveEnd) m_onMoveEnd(isMainPlayer, _playerId);
}

int Move::secondsLeft() const {
  if (!_playerData) return 0;
  // Whole seconds are cut, not rounded: 1999 ms left count as 1 and 999 ms as 0, which ends the
  // run.
  return std::max(0, static_cast<int>((_playerData->endTime - now()) / 1000));
}

void Move::over() {
  _isOver = true;
  drawTip();
  // The tip is drawn first from the record at hand; a newer one handed to playerData during the
  // hover redraws it.
  if (m_onPlayerData) m_onPlayerData(_playerId);
  if (m_modeType) m_modeType->frame(kHighlight);
  if (!isMainPlayer && m_onMouseOver) m_onMouseOver();
}

void Move::out() {
  _isOver = false;
  // The own runner keeps its highlight and reports no mouse-out, just as over reports no
  // mouse-over for it.
  if (isMainPlayer) return;
  if (m_modeType) m_modeType->frame(kNormal);
  if (m_onMouseOut) m_onMouseOut();
}

std::string Move::tipText() const {
  if (!_playerData) return {};
  const TakeBibleInfo& r = *_playerData;
  const int left = secondsLeft();
  std::string text = HtmlText::format(platform::escapeHtml(r.name) + " " + Lang::Level() + " " +
                                          std::to_string(r.level),
                                      14, kNameColor) +
                     "<br>" + white(Lang::escortPlayer() + "：") +
                     HtmlText::format(_escortPlayer, 12, _escortColor) + "<br>" +
                     white(Lang::totalCanRobTimes() + "：" + " " + std::to_string(r.beRobTimes) +
                           "/" + std::to_string(r.totalCanRobTimes)) +
                     "<br>" + white(Lang::lostTime() + "：") + white(secondsText(left)) + "<br>";
  const std::string protect =
      white(Lang::protectAward() + "：") + amounts(r.protectMoney, r.protectRep);
  // With 2 of 2 robberies used, others read that nothing is left to rob, while the owner still
  // sees the protection award. Below the limit others see the robbery award, and the closing line
  // is added for both.
  if (r.beRobTimes >= r.totalCanRobTimes) {
    return text + (isMainPlayer ? protect : HtmlText::format(Lang::robEmpty(), 12, kRobEmptyColor));
  }
  text += isMainPlayer ? protect : white(Lang::robAward() + "：") + amounts(r.money, r.rep);
  return text + "<br>" + HtmlText::format(Lang::robMin(), 12, kRobMinColor);
}

void Move::drawTip() {
  // clear drops the tip field but leaves _isOver as it was, so a later playerData can still get
  // here.
  if (!_playerData || !_tipFlie) return;
  _tipFlie->setHtmlText(tipText());
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.leading = kTipLeading;
  _tipFlie->setTextFormat(format);
  _tipFlie->setVisible(true);
  if (m_tip) m_tip->updateTarget();
}

// Also run by the destructor, so each step copes with a runner that is already cleared. The tip
// target is removed before m_tip is forgotten.
void Move::clear() {
  m_timerListener.clear();
  if (_moveTime) _moveTime->stop();
  _moveTime.reset();
  _isTimeStart = false;
  if (m_modeType) {
    if (m_tip) m_tip->removeTarget(m_modeType->content());
    m_figureListeners.clear();
  }
  m_tip = nullptr;
  _tipFlie.reset();
}

}  // namespace escort::road
