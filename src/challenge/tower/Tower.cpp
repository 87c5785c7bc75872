/*
 * Turns the values its owner pushes in into texts, tips and button states, and turns clicks into
 * the callbacks that owner has set. A click on start, stop or speed only runs its callback; those
 * buttons change their look when the owner calls startRunning, speedUp or setIsStop(true). The
 * layer given to setCurrentLayer is read again by setResult and setReward, so it has to be set
 * before them. The cool-down is counted here but clocked from outside through tick.
 */
#include "challenge/tower/Tower.h"

#include "challenge/tower/TowerLang.h"
#include "challenge/tower/TowerRecord.h"
#include "challenge/tower/TowerType.h"
#include "core/utils/FilterUtils.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace challenge::tower {

namespace {

// The progress marker's place: x at layer 1 and the width of a layer along its bar.
constexpr double MARKER_X = 68;
// Layer 1 puts the marker at 68 and layer 101 at 68 + 100 * 4.78 = 546.
constexpr double MARKER_STEP = 4.78;
// These three are frame numbers of _state, passed straight to gotoAndStop.
constexpr int STATE_WON = 1;
constexpr int STATE_LOST = 2;
constexpr int STATE_NONE = 3;
// Where the row of line-up cards starts.
constexpr double CARDS_X = 20;
constexpr double CARDS_Y = 300;

}  // namespace

Tower::Tower() { setSpriteInstance("Tower", ASSET); }
Tower::~Tower() = default;

std::shared_ptr<platform::TextField> Tower::text(const std::string& name) const {
  return ui::requirePart<platform::TextField>(*this, name);
}

void Tower::configBaseUI() {
  TitleWindow::configBaseUI();
  _start = ui::requirePart<ui::Button>(*this, "_start");
  _auto = ui::requirePart<ui::Button>(*this, "_auto");
  _reset = ui::requirePart<ui::Button>(*this, "_reset");
  _speed = ui::requirePart<ui::Button>(*this, "_speed");
  _stop = ui::requirePart<ui::Button>(*this, "_stop");
  _buyTimes = ui::requirePart<ui::Button>(*this, "_buyTimes");
  _pgMc = ui::requirePart(*this, "_pgMc");
  _state = ui::requirePart<platform::MovieClip>(*this, "_state");
  _speedMc = ui::requirePart<platform::MovieClip>(*this, "_speedMc");
  for (const auto& still :
       {_pgMc, platform::DisplayObjectPtr(_state), platform::DisplayObjectPtr(_speedMc)}) {
    // _pgMc is held as a plain display object, so the cast is needed to reach its mouse switch.
    if (const auto object = std::dynamic_pointer_cast<platform::InteractiveObject>(still))
      object->setMouseEnabled(false);
  }
  const std::pair<std::shared_ptr<ui::Button>, std::function<void()>*> buttons[] = {
      {_start, &_onStart}, {_auto, &_onAuto}, {_reset, &_onReset}, {_stop, &_onStop}};
  for (const auto& [button, callback] : buttons) {
    // The lambda holds the member's address and reads it at the click, so a callback set or
    // replaced after this call is the one that runs, and an empty one is skipped.
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [callback](platform::Event&) {
      if (*callback) (*callback)();
    });
  }
  m_listeners.listen(*_speed, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (_onSpeed) _onSpeed();
  });
  m_listeners.listen(*_buyTimes, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // With no buys left the click does nothing; setLeftBuyTimes keeps the count this tests.
    if (_leftBuyTimes > 0 && _onBuyTimes) _onBuyTimes();
  });
  const auto record = ui::requirePart<platform::Sprite>(*this, "_record");
  record->setButtonMode(true);
  m_listeners.listen(*record, platform::MouseEvent::CLICK,
                     [this](platform::Event&) { toggleRecord(); });
  for (int i = 0; i < BOXES; ++i) {
    auto box = ui::requirePart<platform::Sprite>(*this, "_box" + std::to_string(i));
    box->setButtonMode(true);
    m_boxes[static_cast<std::size_t>(i)] = std::move(box);
  }
  // The window starts in the idle look that stopped restores later, with no result mark and no
  // countdown.
  _speed->setVisible(false);
  _stop->setVisible(false);
  _speedMc->gotoAndStop(_speedMc->totalFrames());
  _state->gotoAndStop(STATE_NONE);
  text("_CDTime")->setVisible(false);
}

void Tower::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The call goes through a copy, so the callback may replace _onClose while it runs.
  if (const auto callback = _onClose) callback();
}

// Comes before setLeftBuyTimes and boxReward, which add no tips while _tip is null and do not
// catch up later.
void Tower::setTip(shell::ITip* tip) {
  _tip = tip;
  if (_tip == nullptr) return;
  _tip->addTarget(_speed, TowerLang::EXPENSE_OF_SPEED_ONE_LAYER());
  _tip->addTarget(_stop, TowerLang::STOP_TOWER());
}

// Shows or hides the label and has the owner start or stop its timer; the label's text is written
// by tick.
void Tower::setCdTime(int seconds) {
  _cdTime = seconds;
  const bool counting = seconds > 0;
  text("_CDTime")->setVisible(counting);
  const auto& callback = counting ? _onStartTimer : _onStopTimer;
  if (callback) callback();
}

void Tower::tick() {
  // The end is noticed one tick after zero is shown: from 3, the ticks show 2, 1 and 0, and the
  // fourth hides the label and stops the timer.
  if (_cdTime <= 0) {
    text("_CDTime")->setVisible(false);
    if (_onStopTimer) _onStopTimer();
    return;
  }
  --_cdTime;
  text("_CDTime")->setText(TowerLang::CDTimes() + core::TimeFormat::mainTime(_cdTime, ":", false));
}

void Tower::setLeftTimes(int value) {
  text("_leftTimes")->setText(TowerLang::LeftTimes() + std::to_string(value));
}

void Tower::setLeftBuyTimes(int value) {
  _leftBuyTimes = value;
  if (_tip == nullptr) return;
  _tip->addTarget(_buyTimes,
                  value > 0 ? core::Lang::sprintf(TowerLang::BUY_TIME_NEED(), std::to_string(value))
                            : TowerLang::NO_LEFT_BUY_TIMES());
}

void Tower::setIsStop(bool value) {
  _isStop = value;
  // False is only recorded; the running look comes from startRunning alone.
  if (value) stopped();
}

// Undoes startRunning and also parks the speed animation on its last frame, in case speedUp set it
// playing.
void Tower::stopped() {
  _start->setFilters({});
  _start->setMouseEnabled(true);
  _auto->setVisible(true);
  _reset->setVisible(true);
  _speed->setVisible(false);
  _stop->setVisible(false);
  _speedMc->gotoAndStop(_speedMc->totalFrames());
}

void Tower::startRunning() {
  _start->setFilters(core::FilterUtils::grayFilterArr());
  // The grey filter only changes the look, so the mouse is switched off as well.
  _start->setMouseEnabled(false);
  _auto->setVisible(false);
  _reset->setVisible(false);
  _speed->setVisible(true);
  _stop->setVisible(true);
}

void Tower::speedUp() {
  // The button stays hidden until the next startRunning.
  _speed->setVisible(false);
  _speedMc->gotoAndPlay(1);
}

void Tower::setCurrentLayer(int value) {
  _currentLayer = value;
  text("_newStep")->setText(TowerLang::CurrentLayer() + std::to_string(value));
  _pgMc->setX(MARKER_X + (value - 1) * MARKER_STEP);
  // The label and marker use the value itself, while the name, monster and power come from the row
  // after it: for 5 the label says 5 and the details are those of row 6.
  const auto& row = TowerType::getTowerById(value + 1);
  text("_currentStep")->setText(core::CustomObject::field(row, "name"));
  text("_monsterName")->setText(core::CustomObject::field(row, "monsterName"));
  text("_defenseStrength")->setText(core::CustomObject::field(row, "monsterPower"));
}

void Tower::setMaxLayer(int value) {
  _maxLayer = value;
  text("_oldStep")->setText(TowerLang::HistoryLayer() + std::to_string(value));
}

// Asks the display tree instead of keeping a flag, so it stays right however the panel was taken
// off.
bool Tower::recordShown() const {
  return m_record && m_record->content()->parent() == _spriteInstance;
}

void Tower::toggleRecord() {
  if (!m_record) m_record = std::make_unique<TowerRecord>();
  if (recordShown()) {
    _spriteInstance->removeChild(m_record->content());
    return;
  }
  // Centred at each opening from the current sizes: a 300 wide panel in an 800 wide window goes to
  // x 250.
  m_record->setX((width() - m_record->width()) / 2);
  m_record->setY((height() - m_record->height()) / 2);
  _spriteInstance->addChild(m_record->content());
}

void Tower::stepLine() {
  // Names the layer after the current one, 6 when _currentLayer is 5; the sum is 64-bit so the
  // largest int cannot overflow.
  text("_step")->setText(core::Lang::sprintf(TowerLang::RewardCurrentLayer(),
                                             std::to_string(std::int64_t{_currentLayer} + 1)));
}

void Tower::setResult(bool won) {
  stepLine();
  // Empties the reward line, so a reward to be shown with the result has to be set after this
  // call.
  text("_reward")->setHtmlText("");
  _state->gotoAndStop(won ? STATE_WON : STATE_LOST);
}

void Tower::setReward(const std::string& html) {
  text("_reward")->setHtmlText(html);
  stepLine();
  _state->gotoAndStop(STATE_WON);
}

void Tower::rewardRecord(const std::vector<RewardEntry>& list) {
  // The panel may not have been opened yet; making it here lets it take rewards while hidden, and
  // toggleRecord then shows the same one.
  if (!m_record) m_record = std::make_unique<TowerRecord>();
  m_record->source(list);
}

void Tower::playerList(const std::vector<CardEntry>& list) {
  // Every card comes off first, so a shorter list leaves none behind. Cards stay in m_cards for
  // reuse: after five entries and then three, two wait unshown.
  for (const auto& card : m_cards) {
    if (card->content()->parent()) _spriteInstance->removeChild(card->content());
  }
  int power = 0;
  double x = CARDS_X;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i == m_cards.size()) m_cards.push_back(std::make_unique<TowerPlayerIcon>());
    TowerPlayerIcon& card = *m_cards[i];
    card.setData(list[i]);
    card.setX(x);
    card.setY(CARDS_Y);
    // The width is read after setData has filled the card. Cards 60 wide would stand at 20, 94 and
    // 168.
    x += card.width() + CARD_GAP;
    _spriteInstance->addChild(card.content());
    power += list[i].power;
  }
  text("_attackStrength")->setText(std::to_string(power));
}

void Tower::boxReward(const std::vector<std::string>& tips) {
  if (_tip == nullptr) return;
  // Stops at the shorter of the two: seven tips fill the five boxes, and three leave the last two
  // as they were.
  for (std::size_t i = 0; i < tips.size() && i < m_boxes.size(); ++i)
    _tip->addTarget(m_boxes[i], tips[i]);
}

}  // namespace challenge::tower
