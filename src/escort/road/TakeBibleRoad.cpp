/*
 * Shows the escort road: it turns team records into runners, keeps the player's counters and rob
 * cooldown, and passes clicks on to its callbacks. Each record goes through renderTakeBibleTeam,
 * which sets up a Move and files it under its id in both a map and an ordered list; clearTeam
 * undoes this on arrival or replacement. The own runner also drives the countdown text and the
 * ready and speed-up buttons through onOwnCount and changeLastTime. Whether there is an own runner
 * is held in TakeBibleState::mainPlayer, which has to be set before changeLastTime is called.
 */
#include "escort/road/TakeBibleRoad.h"

#include <algorithm>
#include <random>

#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "escort/road/Move.h"
#include "escort/road/SpeedWin.h"
#include "escort/road/TakeBibleRoadLang.h"
#include "escort/road/TakeBibleRoadWrapper.h"
#include "escort/road/TakeBibleState.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/ChangeColor.h"
#include "ui/SymbolParts.h"

namespace escort::road {

namespace {

using Lang = TakeBibleRoadLang;

constexpr int kLowestRole = TakeBibleState::BAI_LONG_MA;
constexpr int kShown = 2;
constexpr int kHidden = 1;
constexpr int kMoneySize = 20;
constexpr std::uint32_t kMoneyColor = 0xFFF200;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kRed = 0xFF0000;

// Minutes and seconds of two digits; hours from one hour on.
std::string clockText(int seconds) {
  return core::TimeFormat::mainTime(seconds, ":", seconds >= 3600);
}

}  // namespace

TakeBibleRoad::TakeBibleRoad(platform::Loop& loop) : m_loop(loop) {
  // The engine sits behind a shared pointer so that the non-mutable lambda can advance it and
  // copies of m_random continue one sequence.
  m_random = [engine = std::make_shared<std::mt19937>(std::random_device{}())] {
    return std::uniform_real_distribution<double>(0, 1)(*engine);
  };
  setSpriteInstance("TakeBibleRoad", ASSET);
}

TakeBibleRoad::~TakeBibleRoad() { clear(); }

void TakeBibleRoad::configBaseUI() {
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  _MoveBox = ui::requirePart<platform::DisplayObjectContainer>(*this, "_MoveBox");
  _CanRobTimes = ui::requirePart<platform::TextField>(*this, "_CanRobTimes");
  _CanProtectTimes = ui::requirePart<platform::TextField>(*this, "_CanProtectTimes");
  _DownTime = ui::requirePart<platform::TextField>(*this, "_DownTime");
  _Ingot = ui::requirePart<platform::TextField>(*this, "_Ingot");
  _Coins = ui::requirePart<platform::TextField>(*this, "_Coins");
  _OpenReady = ui::requirePart(*this, "_OpenReady");
  _SpeedUp = ui::requirePart(*this, "_SpeedUp");
  _HideBaiMa = ui::requirePart<platform::MovieClip>(*this, "_HideBaiMa");
  _Quit = ui::requirePart(*this, "_Quit");
  _ClearCdTime = ui::requirePart(*this, "_ClearCdTime");
  _MaxSpeedUp = ui::requirePart(*this, "_MaxSpeedUp");
  ui::requirePart(*this, "_ProtectTimes")->setVisible(false);
  const auto systemInfo = ui::requirePart<platform::TextField>(*this, "_SystemInfo");
  systemInfo->setMouseEnabled(false);
  systemInfo->setSelectable(false);
  systemInfo->setMouseWheelEnabled(false);
  _ClearCdTime->setVisible(false);
  _SpeedUp->setVisible(false);
  _MaxSpeedUp->setVisible(false);
  _HideBaiMa->gotoAndStop(kShown);
  m_buttons.listen(*_Quit, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_onClose) m_onClose();
  });
  m_buttons.listen(*_OpenReady, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The flag is tested as well as the visibility, so a click counts only while an escort may be
    // prepared.
    if (_isOpenReady && m_onOpenReady) m_onOpenReady();
  });
  m_buttons.listen(*_SpeedUp, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (m_onSpeedUp) m_onSpeedUp("", _lastTime);
  });
  m_buttons.listen(*_HideBaiMa, platform::MouseEvent::CLICK,
                   [this](platform::Event&) { toggleBaiMa(); });
  _takeBibleStatus = 0;
  // Created idle; cdTime starts it when there is a cooldown to count.
  m_cdTimer = std::make_unique<platform::Timer>(m_loop, TICK_MS);
  m_cdListener.listen(*m_cdTimer, platform::Timer::TIMER, [this](platform::Event&) { onCdTick(); });
  m_ingotBlinker = std::make_shared<ui::ChangeColor>(m_loop);
  m_coinsBlinker = std::make_shared<ui::ChangeColor>(m_loop);
  // The wrapper is left unscaled and is what content returns. The speed dialog scales itself, so
  // it goes into the wrapper; inside the road sprite it would be scaled twice.
  m_wrapper = std::make_shared<TakeBibleRoadWrapper>();
  m_wrapper->addChild(_spriteInstance);
  // The runners' box goes to the top index, in front of the other parts of the road.
  _spriteInstance->setChildIndex(_MoveBox, _spriteInstance->numChildren() - 1);
}

platform::DisplayObjectContainerPtr TakeBibleRoad::content() const { return m_wrapper; }

void TakeBibleRoad::setText(const platform::TextFieldPtr& field, const std::string& text) {
  if (field) field->setText(text);
}

// Runners are given m_tip when they are made, so the service has to be set before the teams are
// rendered.
void TakeBibleRoad::tip(shell::ITip* tip) {
  m_tip = tip;
  if (m_tip && _isOpenReady) m_tip->addTarget(_OpenReady, Lang::OpenReadyInfo());
}

void TakeBibleRoad::vipLevel(int level) {
  m_vipLevel = level;
  // changeLastTime shows the speed-up button only once this is set; the level itself is not tested
  // here.
  _isShowSpeedUp = true;
}

void TakeBibleRoad::isShowBaiMa(bool shown) {
  _isShowBaiMa = shown;
  _HideBaiMa->gotoAndStop(shown ? kShown : kHidden);
}

void TakeBibleRoad::renderIngot(std::int64_t value) {
  if (m_tip) m_tip->addTarget(_Ingot, Lang::Ingot() + ":" + std::to_string(value));
  // The comparison needs the old value, so m_ingotShown is updated afterwards. The first value has
  // nothing to compare with and blinks red.
  const std::uint32_t blink = m_ingotSet && value < m_ingotShown ? kGreen : kRed;
  m_ingotBlinker->textColorForIngot(_Ingot, static_cast<double>(value), blink, kMoneyColor, kMoneySize);
  m_ingotShown = value;
  m_ingotSet = true;
}

void TakeBibleRoad::renderCoins(std::int64_t value) {
  if (m_tip) m_tip->addTarget(_Coins, Lang::Coin() + ":" + std::to_string(value));
  // The colours are the reverse of renderIngot's: 50 after 60 blinks red here and green there.
  const std::uint32_t blink = m_coinsSet && value < m_coinsShown ? kRed : kGreen;
  m_coinsBlinker->textColorForCoins(_Coins, static_cast<double>(value), blink, kMoneyColor, kMoneySize);
  m_coinsShown = value;
  m_coinsSet = true;
}

void TakeBibleRoad::returnTakeBibleRoadData(const RoadCounters& counters) {
  _CanProtectTimesNum = counters.canRobTimes;
  // The text is kept, not just shown, because the same field carries the cooldown clock;
  // showRobsLeft puts it back when the cooldown ends.
  _canRobTimesInfo = core::Lang::sprintf(Lang::CanRobTimes(), counters.canRobTimes);
  setText(_CanRobTimes, core::Lang::sprintf(Lang::CanTakeBibleTimes(), counters.canTakeBibleTimes));
  for (const auto& [guid, team] : _takeBibleTeamData) {
    // This holds until the runner's next tick, which works the seconds out again from its record.
    if (team.mc->isMainPlayer) team.mc->overTime(counters.leftTakeBibleTime);
  }
  if (_cdTime <= 0) showRobsLeft();
  // While the own runner has put the button out of use, new counters must not bring it back.
  if (_isOpenReady) {
    _canTakeBibleTimes = counters.canTakeBibleTimes;
    _OpenReady->setVisible(_canTakeBibleTimes > 0);
  }
}

void TakeBibleRoad::showRobsLeft() { setText(_CanProtectTimes, _canRobTimesInfo); }

void TakeBibleRoad::cdTime(int seconds) {
  _cdTime = seconds;
  if (seconds <= 0) {
    m_cdTimer->stop();
    _isStartTime = false;
    showRobsLeft();
    return;
  }
  // With the timer running only the number changes, and the next tick shows it. Starting anew on
  // each update is thereby avoided.
  if (_isStartTime) return;
  m_cdTimer->start();
  _isStartTime = true;
  setText(_CanProtectTimes, Lang::LostTime() + clockText(_cdTime));
}

void TakeBibleRoad::onCdTick() {
  // Zero is shown for one tick before the text changes back: from 2 the ticks show 1, then 0, and
  // the third restores the robberies left.
  if (_cdTime <= 0) {
    _cdTime = 0;
    m_cdTimer->stop();
    _isStartTime = false;
    showRobsLeft();
    return;
  }
  --_cdTime;
  setText(_CanProtectTimes, Lang::canProtectTimes() + " " + clockText(_cdTime));
}

void TakeBibleRoad::getTakeBibleTeamList(const std::vector<TakeBibleInfoPtr>& list) {
  for (const TakeBibleInfoPtr& record : list) renderTakeBibleTeam(record, false);
}

void TakeBibleRoad::getTakeBibleTeamData(const TakeBibleInfoPtr& record) {
  renderTakeBibleTeam(record, true);
}

void TakeBibleRoad::renderTakeBibleTeam(const TakeBibleInfoPtr& record, bool sort) {
  if (!record) return;
  // A record with a known id replaces its runner. For the own one clearTeam also resets mainPlayer
  // and the countdown, so it has to come before the lines that set them.
  if (_takeBibleTeamData.count(record->id) != 0) clearTeam(record->id, record->isMine);
  if (record->isMine) {
    TakeBibleState::mainPlayer = true;
    changeLastTime(record->leftTime);
  }
  auto mc = std::make_shared<Move>(m_loop);
  mc->playerData(record);
  mc->protection(record->role);
  mc->getTimeData(record);
  mc->getStageWidth(m_wrapper->width());
  mc->tip(m_tip);
  _MoveBox->addChild(mc->content());
  record->mc = mc;
  // _teamNum flips between 0 and 1, so runners take turns between two bands: the first gets a y
  // below BAND_HEIGHT, the next one between BAND_HEIGHT and twice that.
  const double band = _teamNum == 0 ? 0 : BAND_HEIGHT;
  mc->setY(band + std::floor(m_random() * BAND_HEIGHT));
  _teamNum = 1 - _teamNum;
  const std::string guid = record->id;
  mc->onMoveEnd([this](bool isMine, const std::string& id) { clearTeam(id, isMine); });
  mc->onPlayerData([this](const std::string& id) {
    if (m_onPlayerData) m_onPlayerData(id);
  });
  mc->onRob([this](const TakeBibleInfoPtr& data, const std::string& id, bool isProtected, bool isMine) {
    // The cooldown and the robberies left are read at the click, not when the runner is made.
    if (m_onRob) m_onRob(data, id, _cdTime, 0, _CanProtectTimesNum, isProtected, isMine);
  });
  mc->onMouseOver([this] {
    if (m_onMouseOver) m_onMouseOver();
  });
  mc->onMouseOut([this] {
    if (m_onMouseOut) m_onMouseOut();
  });
  _takeBibleTeamList.push_back(guid);
  const Team& team = _takeBibleTeamData[guid] = Team{record, mc};
  // Move calls this back at once, so the ready button and the countdown are right before the first
  // tick.
  if (record->isMine) mc->onDownTime([this](int seconds) { onOwnCount(seconds); });
  if (sort) sortDepths();
  applyBaiMa(team);
}

void TakeBibleRoad::sortDepths() {
  std::vector<std::shared_ptr<Move>> runners;
  // at throws for an id missing from the map, so the list and the map must be changed together, as
  // in renderTakeBibleTeam and clearTeam.
  for (const std::string& guid : _takeBibleTeamList) runners.push_back(_takeBibleTeamData.at(guid).mc);
  // A larger y gets a higher child index and is drawn in front; runners with equal y keep their
  // order of arrival.
  std::stable_sort(runners.begin(), runners.end(),
                   [](const auto& a, const auto& b) { return a->y() < b->y(); });
  for (std::size_t i = 0; i < runners.size(); ++i) {
    _MoveBox->setChildIndex(runners[i]->content(), static_cast<int>(i));
  }
}

void TakeBibleRoad::applyBaiMa(const Team& team) const {
  // The own runner stays visible even in the lowest role.
  if (team.data->role == kLowestRole && !team.mc->isMainPlayer) team.mc->setVisible(_isShowBaiMa);
}

void TakeBibleRoad::toggleBaiMa() {
  isShowBaiMa(!_isShowBaiMa);
  for (const auto& [guid, team] : _takeBibleTeamData) applyBaiMa(team);
  if (m_onShowBaiMa) m_onShowBaiMa(_isShowBaiMa);
}

void TakeBibleRoad::onOwnCount(int seconds) {
  // Once hidden, the button returns only through showOpenReady, which clearTeam calls for the own
  // runner.
  if (_isOpenReady && seconds >= HIDE_READY_FROM) {
    _OpenReady->setVisible(false);
    _isOpenReady = false;
  }
  changeLastTime(seconds);
}

void TakeBibleRoad::changeLastTime(int seconds) {
  _lastTime = seconds;
  if (TakeBibleState::mainPlayer) {
    // At 0 seconds the text is blank, but the speed-up button stays until mainPlayer is false.
    setText(_DownTime, seconds > 0 ? Lang::ProtectLostTimes() + " " + clockText(seconds) : "");
    _takeBibleStatus = 1;
  } else {
    setText(_DownTime, "");
    _takeBibleStatus = 0;
  }
  if (_takeBibleStatus == 1) {
    if (_isShowSpeedUp) _SpeedUp->setVisible(true);
  } else {
    _SpeedUp->setVisible(false);
    _MaxSpeedUp->setVisible(false);
  }
}

void TakeBibleRoad::showOpenReady() {
  _isOpenReady = true;
  _OpenReady->setVisible(_canTakeBibleTimes > 0);
  if (m_tip) m_tip->addTarget(_OpenReady, Lang::OpenReadyInfo());
}

void TakeBibleRoad::playerData(const TakeBibleInfoPtr& record) {
  if (!record) return;
  const auto found = _takeBibleTeamData.find(record->id);
  // Updates runners already on the road; a record with an unknown id adds none.
  if (found == _takeBibleTeamData.end()) return;
  found->second.mc->playerData(record);
  if (found->second.mc->isMainPlayer) changeLastTime(record->leftTime);
}

void TakeBibleRoad::clearTeam(const std::string& guid, bool isMine) {
  // These steps run even when the id is not on the road. mainPlayer goes false before
  // changeLastTime, which then blanks the countdown and hides the speed-up buttons.
  if (isMine) {
    showOpenReady();
    _takeBibleStatus = 0;
    if (m_onMoveEnd) m_onMoveEnd();
    TakeBibleState::mainPlayer = false;
    changeLastTime(0);
  }
  const auto found = _takeBibleTeamData.find(guid);
  if (found == _takeBibleTeamData.end()) return;
  // This copy keeps the runner alive past the erase. On arrival guid refers to a string inside the
  // runner, and the list clean-up below still needs it.
  const std::shared_ptr<Move> mc = found->second.mc;
  _takeBibleTeamData.erase(found);
  _takeBibleTeamList.erase(std::remove(_takeBibleTeamList.begin(), _takeBibleTeamList.end(), guid),
                           _takeBibleTeamList.end());
  mc->clear();
  if (mc->content() && mc->content()->parent()) _MoveBox->removeChild(mc->content());
}

std::shared_ptr<Move> TakeBibleRoad::runner(const std::string& guid) const {
  const auto found = _takeBibleTeamData.find(guid);
  return found != _takeBibleTeamData.end() ? found->second.mc : nullptr;
}

void TakeBibleRoad::showSpeedWin(int role) {
  // The dialog is made on the first call and reused, so a choice made earlier is still set.
  // m_onMaxSpeedUp is looked up at confirmation.
  if (!m_speedWin) {
    m_speedWin = std::make_shared<SpeedWin>();
    m_speedWin->onConfirm = [this](const std::string& text, int option) {
      if (m_onMaxSpeedUp) m_onMaxSpeedUp(text, option);
    };
  }
  const platform::DisplayObjectContainerPtr dialog = m_speedWin->content();
  if (!dialog) return;
  if (dialog->parent()) dialog->parent()->removeChild(dialog);
  // Centred on the road: a road 1000 wide and a dialog 400 wide give x = 300.
  dialog->setX((_spriteInstance->width() - dialog->width()) / 2);
  dialog->setY((_spriteInstance->height() - dialog->height()) / 2);
  m_speedWin->currentRole(role);
  m_wrapper->addChild(dialog);
}

// Also run by the destructor, hence the null checks on parts that may not have been set up.
void TakeBibleRoad::clear() {
  if (m_speedWin) {
    m_speedWin->clear();
    m_speedWin.reset();
  }
  for (auto& [guid, team] : _takeBibleTeamData) {
    team.mc->clear();
    if (_MoveBox) _MoveBox->removeChild(team.mc->content());
  }
  _takeBibleTeamData.clear();
  _takeBibleTeamList.clear();
  // The flag is shared beyond this object, so it is reset here, or the next road would start as if
  // an own runner were under way.
  TakeBibleState::mainPlayer = false;
  if (m_tip) {
    // The casts give the list one element type, as the two text fields have another pointer type
    // than the buttons.
    for (const auto& target : {_SpeedUp, _MaxSpeedUp, _ClearCdTime, platform::DisplayObjectPtr(_Coins),
                               platform::DisplayObjectPtr(_Ingot), _OpenReady}) {
      if (target) m_tip->removeTarget(target);
    }
  }
  m_buttons.clear();
  if (_ClearCdTime) _ClearCdTime->setVisible(false);
  m_cdListener.clear();
  if (m_cdTimer) m_cdTimer->stop();
  if (m_ingotBlinker) m_ingotBlinker->clear();
  if (m_coinsBlinker) m_coinsBlinker->clear();
  // Dropped last, since the loop above needs it to remove the targets.
  m_tip = nullptr;
}

}  // namespace escort::road
