/*
 * Drives the arena window: show() asks for the arena info, and the reply leads through asset and
 * figure loading to render(), which fills the window from the controller's record. Clicks come
 * back through the handlers set in wire() and end in requests, those that cost ingots after a
 * question. A challenge or a replay sets _isBattle, waits for the war report and hands it to the
 * war view. The closing of that view, a refusal, a timeout or close() resets the shared flags, so
 * the next fight can start.
 */
#include "challenge/arena/SuperSportView.h"

#include <algorithm>
#include <utility>

#include "battle/WarData.h"
#include "battle/view/SuperSportWarView.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/arena/SuperSport.h"
#include "challenge/arena/SuperSportController.h"
#include "challenge/arena/SuperSportLang.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "chat/ChatView.h"
#include "commerce/VipView.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "formation/DeployView.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "mission/MissionController.h"
#include "mission/Mod_Mission.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieLoader.h"
#include "role/AssetLoadLang.h"
#include "role/OtherRoleDetailInfoView.h"
#include "role/RoleDetailInfoView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"

namespace challenge::arena {

namespace {

constexpr int kProcessTip = 4;
// Second argument of OPERATE: kClear ends the waiting time, kBuy buys a challenge.
constexpr int kClear = 0;
constexpr int kBuy = 1;
// Keys of the figure records. An avatar sign outside this list finds no record, and render() then
// hands no figure to the window.
constexpr const char* kSigns[] = {"JingLingNan", "JingLingNv", "RenLeiNan",
                                  "RenLeiNv",    "XiuLuoNan",  "XiuLuoNv"};

bool yes(unsigned button) { return button == shell::AlertButtonType::Yes; }

}  // namespace

SuperSportView::SuperSportView() {
  // Each record starts without a picture; showing() fills in the one for the player's own sign.
  for (const char* sign : kSigns) _playerList[sign] = FigureRecord{sign, 0, 10, nullptr};
}

SuperSportView::~SuperSportView() = default;

std::string SuperSportView::ownId() const { return _ctrl->playerCtrl()->playerId(); }

std::string SuperSportView::priceText(int price) const {
  return core::HtmlText::yellow(std::to_string(price) + SuperSportLang::Ingot());
}

void SuperSportView::show() {
  // Kept as members, so that patch() and cancelPatch() are given the same listener.
  if (!m_listenersMade) {
    // Made here, not in the constructor: they hold this view weakly through its owner.
    m_infoListener = platform::whileAlive(this, [](SuperSportView& self) { self.infoCallback(); });
    m_battleListener =
        platform::whileAlive(this, [](SuperSportView& self) { self.battleHandOff(); });
    m_clearListener =
        platform::whileAlive(this, [](SuperSportView& self) { self.clearCallback(); });
    m_rankListener = platform::whileAlive(this, [](SuperSportView& self) {
      if (self._superSport) self._superSport->updateRankList(self._data->superSport()->rankList());
    });
    m_listenersMade = true;
  }
  // Has its counterpart in the openEvent() of close().
  _view->closeEvent();
  _view->showTip(role::AssetLoadLang::REQUEST_DATA(), std::nullopt, kProcessTip);
  _data->call(Mod_SuperSport::GET_INFO, m_infoListener);
}

void SuperSportView::infoCallback() {
  // With the assets already there the window shows at once. loadAssets() leads to showing() too,
  // which is built to be entered more than once.
  if (_view->hasResource(ASSET)) showing();
  loadAssets(ASSET, [this] { showing(); }, SuperSportLang::LoadAssets());
}

void SuperSportView::showing() {
  if (_isLoaded) {
    render();
    return;
  }
  // Set before the load ends, so a second call meanwhile renders without the figure, and the
  // finished load renders again with it.
  _isLoaded = true;
  const std::string sign = _data->player()->avatarInfo->sign;
  launcher::File::loadList(
      {launcher::URI::sportUrl() + sign + launcher::URI::MOVIE_SUFFIX},
      platform::whileAlive(this,
                           [sign](SuperSportView& self, const std::vector<launcher::FilePtr>& files) {
                             // find() rather than [] keeps an unknown sign from adding a record.
                             // Without a file or loader the window still renders, only with no
                             // figure.
                             const auto found = self._playerList.find(sign);
                             if (found != self._playerList.end() && !files.empty() &&
                                 files.front()->loader()) {
                               found->second.figure = files.front()->loader()->content();
                             }
                             self.render();
                           }),
      {}, {}, platform::whileAlive(this, [](SuperSportView& self, int) { self.render(); }));
}

void SuperSportView::render() {
  // The window is made and wired on the first render, and later calls refill it. close() leaves
  // the CLEAR_CD_SUC listener in place; clearCallback() relies on _withChallenge to ignore replies
  // that no challenge waits for.
  if (!_superSport) {
    _superSport = core::Layout::getInstance().createLayoutObject<SuperSport>(false);
    _superSport->setTip(&_view->tipV()->tip());
    wire();
    _data->patch(Mod_SuperSport::CLEAR_CD_SUC, m_clearListener);
  }
  const auto figure = _playerList.find(_data->player()->avatarInfo->sign);
  if (figure != _playerList.end() && figure->second.figure) _superSport->loaderMap(figure->second);
  _superSport->addChallengeVisible(true);
  // The list pointers in the record lead into the model; they are used within this call and not
  // stored here.
  const SuperSportRecord record = _ctrl->superSportCtrl()->superSport();
  // The request's process tip has done its work once the window shows.
  _view->hideTip();
  // render() can run while the window is open, so it is added only when not yet on the stage. This
  // must come before reposition(), which does nothing off the stage.
  if (!inStage()) _popupLayer->addView(self(), _superSport->content());
  const auto& info = _data->player()->roleInfo;
  _superSport->getPlayerData(record.mainData);
  _superSport->getChallengePersonList(*record.challengePersonList);
  _superSport->getSportReportList(*record.sportReportList);
  _superSport->getNoticeData(record.awardInfo);
  _superSport->getChallengeNum(record.ChallengeNum.remainChallengeTimes);
  _superSport->nextBuyPrice(record.ChallengeNum.nextBuyPrice);
  _superSport->getClearTimer(record.cdTime);
  _superSport->renderIngot(info.gold);
  _superSport->renderCoins(info.money);
  reposition();
  // Cancelling first leaves one registration however often render() runs.
  _data->cancelPatch(mission::Mod_Mission::Fight_Monster, m_battleListener);
  _data->patch(mission::Mod_Mission::Fight_Monster, m_battleListener);
}

// The handlers capture a bare this, so the window must not call them once the view is destroyed.
void SuperSportView::wire() {
  _superSport->setOnClearCdTimer([this](int price) { onClearCdTimer(price); });
  _superSport->setOnChallengePerson(
      [this](const std::shared_ptr<SuperPersonData>& person, int price, int left) {
        onChallengePerson(person, price, left);
      });
  _superSport->setOnClose([this] { close(); });
  _superSport->setOnViewRank([this] { onViewRank(); });
  _superSport->setOnShowInfo([this](const std::string& guid) { onShowInfo(guid); });
  _superSport->setOnDeploy([this] { _view->deploy()->switchSelf(); });
  _superSport->setOnAddChallenge([this](int price) { onAddChallenge(price); });
  _superSport->setOnTextLink([this](const std::string& link) { _view->toolbar()->onTextLink(link); });
  _superSport->setOnViewReport(
      [this](const std::shared_ptr<SportReportData>& report) { onViewReport(report); });
}

// Ignored while the window is off the stage; render() reads the current gold and money from the
// role info when it opens.
void SuperSportView::renderIngot(std::int64_t value) {
  if (inStage() && _superSport) _superSport->renderIngot(value);
}

void SuperSportView::renderCoins(std::int64_t value) {
  if (inStage() && _superSport) _superSport->renderCoins(value);
}

void SuperSportView::reposition(bool all) {
  // inStage() comes first because _superSport is null until render() has made the window.
  if (!inStage()) return;
  if (all) {
    _view->toolbar()->reposition();
    return;
  }
  _superSport->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                          core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                          core::Structure::stageClip());
}

// The price is checked before the question is put. Yes resets _withChallenge, so the reply ends
// the waiting time without starting a fight in clearCallback().
void SuperSportView::onClearCdTimer(int price) {
  if (!_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(SuperSportLang::ClearCdTimer(), priceText(price)),
      SuperSportLang::Sure(), SuperSportLang::Cancel(), platform::whileAlive(this, [](SuperSportView& self, unsigned button) {
        if (!yes(button)) return;
        self._withChallenge = false;
        self._data->call(Mod_SuperSport::OPERATE, {}, {self.ownId(), kClear});
      }));
}

void SuperSportView::onChallengePerson(const std::shared_ptr<SuperPersonData>& person, int price,
                                       int left) {
  if (_isBattle || !person) return;
  // battleHandOff() takes the awards of the fight from this record.
  _challengePersonData = person;
  if (left <= 0) {
    _view->showTip(SuperSportLang::NotEnoughChallengeTimes());
    return;
  }
  // Id and flag are copied now, because the model rewrites its records in place and person may
  // show another opponent by the time the question is answered.
  const Target target{person->playerId, person->challenged ? 1 : 0};
  // A price above 0 means the waiting time must be bought off first: Yes sends the clearing, its
  // reply reaches clearCallback(), and that starts the challenge. With price 0 the challenge
  // starts directly.
  if (price > 0) {
    _view->alert()->confirmYesOrNo(
        core::Lang::sprintf(SuperSportLang::ClearCdTimer(), priceText(price)),
        SuperSportLang::Sure(), SuperSportLang::Cancel(),
        platform::whileAlive(this, [target, price](SuperSportView& self, unsigned button) {
          // _isBattle is tested again because another fight or a replay may have begun while the
          // question was open.
          if (!yes(button) || self._isBattle) return;
          // The guard is set only once the ingots cover the clearing.
          if (!self._view->ingotEnough(price)) {
            self._view->showTip(SuperSportLang::NotEnoughIngot());
            return;
          }
          self._isBattle = true;
          self._battleData = target;
          self._withChallenge = true;
          self._data->call(Mod_SuperSport::OPERATE, {}, {self.ownId(), kClear});
          // The wait starts with the clearing already, so a reply that does not come cannot leave
          // _isBattle set.
          self.awaitReport();
        }));
    return;
  }
  _isBattle = true;
  _battleData = target;
  startChallenge();
}

// Resetting the flag before the start lets one clearing begin one challenge; a further reply is
// ignored.
void SuperSportView::clearCallback() {
  if (!_withChallenge) return;
  _withChallenge = false;
  startChallenge();
}

// Expects the caller to have set _isBattle and _battleData. startChallenging blocks a second
// request until release() or the closing of the war view resets it.
void SuperSportView::startChallenge() {
  if (startChallenging || !_battleData) return;
  startChallenging = true;
  _view->showLoading(LOADING_BATTLE, 0);
  _view->superSportWar()->opened(true);
  _view->superSportWar()->defensePlayerId = _battleData->guid;
  _data->call(Mod_SuperSport::CHALLENGE, {}, {_battleData->guid, _battleData->challenged});
  // Restarts the full wait, so time spent on the clearing does not count against the report.
  awaitReport();
}

void SuperSportView::onAddChallenge(int price) {
  // The model uses -1 for no more purchases; the question then offers the VIP window. With price
  // 20 the question names 20 ingots, and Yes sends kBuy.
  if (price <= 0) {
    const std::string text = _data->player()->vipLevel > 0 ? SuperSportLang::Vip_FullBuyTimes()
                                                           : SuperSportLang::FullBuyTimes();
    _view->alert()->confirmYesOrNo(text, shell::AlertViewLang::Confirm(),
                                   shell::AlertViewLang::Cancel(),
                                   platform::whileAlive(this, [](SuperSportView& self, unsigned button) {
                                     if (yes(button)) self._view->vip()->show();
                                   }));
    return;
  }
  if (!_view->ingotEnough(price)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(SuperSportLang::AddChallenge(), priceText(price)), SuperSportLang::Sure(),
      SuperSportLang::Cancel(), platform::whileAlive(this, [](SuperSportView& self, unsigned button) {
        if (yes(button)) self._data->call(Mod_SuperSport::OPERATE, {}, {self.ownId(), kBuy});
      }));
}

void SuperSportView::onViewReport(const std::shared_ptr<SportReportData>& report) {
  if (!report || _isBattle) return;
  _isBattle = true;
  // Without an opponent battleHandOff() leaves both awards at 0, as a replay earns nothing.
  _challengePersonData.reset();
  _view->superSportWar()->opened(true);
  _view->superSportWar()->defensePlayerId.reset();
  std::string label = report->label;
  const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
  // Strips white space at both ends: "  a b " becomes "a b". base() turns the reverse iterator
  // into the place just after the last character kept, and the unsigned char parameter keeps
  // isspace() within its allowed range.
  label.erase(label.begin(), std::find_if(label.begin(), label.end(), notSpace));
  label.erase(std::find_if(label.rbegin(), label.rend(), notSpace).base(), label.end());
  // Registered before the request goes out, and just once, so the report finds battleHandOff().
  _data->cancelPatch(mission::Mod_Mission::Fight_Monster, m_battleListener);
  _data->patch(mission::Mod_Mission::Fight_Monster, m_battleListener);
  _data->call(Mod_SuperSport::VIEW_REPORT, {},
              {report->guid,
               core::DataUtils::transStrToByteArray(label, Mod_SuperSport::LABEL_SIZE),
               core::DataUtils::transStrToByteArray(report->data, Mod_SuperSport::DATA_SIZE)});
  awaitReport();
}

void SuperSportView::awaitReport() {
  m_awaitingReport = true;
  // A pending wait is dropped first, so only the latest one can call release().
  m_wait.clear();
  m_wait.delay(_view->stage()->loop(), [this] { release(); }, REPORT_WAIT_MS);
}

void SuperSportView::release() {
  m_wait.clear();
  // Read before the flags are reset. With nothing pending the loading display and the war view are
  // left alone, so close() can call this in any state.
  const bool waited = m_awaitingReport || _isBattle || startChallenging;
  m_awaitingReport = false;
  _isBattle = false;
  _withChallenge = false;
  startChallenging = false;
  _battleData.reset();
  if (waited) {
    _view->hideLoading();
    _view->superSportWar()->opened(false);
  }
}

void SuperSportView::refused() {
  // A refusal with no fight or report under way changes nothing here.
  if (m_awaitingReport || _isBattle) release();
}

void SuperSportView::battleHandOff() {
  // Only a report that this window asked for is played here.
  if (!m_awaitingReport) return;
  // Ends the wait so that the timeout cannot fire while the fight plays. _isBattle stays set until
  // the war view closes, which keeps new challenges out.
  m_awaitingReport = false;
  m_wait.clear();
  const auto launcher = _view->superSportWar();
  launcher->warData = _ctrl->missionCtrl()->warData();
  // Zeroed first, since a replay or missing war data sets neither award below.
  launcher->awardCoin = 0;
  launcher->awardFame = 0;
  if (_challengePersonData && launcher->warData) {
    // The winner's id decides: with sucMoney 500 and sucRep 20 a win gives 500 and 20, and any
    // other result gives the two fail values.
    const bool won = launcher->warData->winId == ownId();
    launcher->awardCoin = won ? _challengePersonData->sucMoney : _challengePersonData->failMoney;
    launcher->awardFame = won ? _challengePersonData->sucRep : _challengePersonData->failRep;
  }
  _challengePersonData.reset();
  // Frees both guards for the next fight when the war view closes; set before show() so that it is
  // in place from the start.
  launcher->onClose = platform::whileAlive(this, [](SuperSportView& self, bool) {
    self._isBattle = false;
    self.startChallenging = false;
    self._view->superSportWar()->opened(false);
    if (!self.inStage() && self._superSport) {
      // Added again, the window would stand over the chat panel.
      self._popupLayer->addView(self.self(), self._superSport->content());
      self._view->chat()->bringToTop();
    }
  });
  _view->hideLoading();
  launcher->show();
  // If no fight began, the guards are not left to onClose. _isBattle is still set here, so
  // release() also marks the war view as not opened.
  if (!launcher->started()) release();
}

void SuperSportView::onViewRank() { _data->call(Mod_SuperSport::GET_RANK_LIST, m_rankListener); }

void SuperSportView::onShowInfo(const std::string& guid) {
  if (guid == ownId()) {
    _view->roleDetailInfo()->show();
  } else {
    _view->otherRoleDetailInfo()->lookup(guid, 0);
  }
}

void SuperSportView::close() {
  // Ends the wait first, so no timeout acts after the window is gone.
  release();
  // An info reply still under way would otherwise show the window again through infoCallback().
  _data->cancelPatch(Mod_SuperSport::GET_INFO, m_infoListener);
  _data->cancelPatch(mission::Mod_Mission::Fight_Monster, m_battleListener);
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  _view->openEvent();
}

}  // namespace challenge::arena

namespace core {

std::shared_ptr<challenge::arena::SuperSportView> View::superSport() {
  return createObject<challenge::arena::SuperSportView>();
}

}  // namespace core
