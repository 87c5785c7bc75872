/*
 * Runs the road window around three server exchanges: the GET_PLAYERS reply opens or rebuilds it,
 * the ADD_PLAYER push keeps it current, and the Fight_Monster report answers a rob. openCallback
 * prepares the scene, build fills a new road display, and wire routes its clicks back into this
 * view. m_awaitingReport spans the time from rob to either onReport or release, whichever comes
 * first. The launcher's opened mark can last longer, through the battle itself, and holds reward
 * sentences back until showHeldRewards.
 */
#include "escort/TakeBibleRoadView.h"

#include "battle/WarData.h"
#include "battle/view/TakeBibleWarView.h"
#include "character/PlayerController.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "escort/Mod_Take_Bible.h"
#include "escort/TakeBibleController.h"
#include "escort/TakeBibleRoadViewLang.h"
#include "escort/ready/TakeBibleReadyView.h"
#include "escort/road/TakeBibleRoad.h"
#include "hud/toolbar/ToolbarView.h"
#include "mission/MissionController.h"
#include "mission/Mod_Mission.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "platform/text/HtmlEscape.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipType.h"
#include "shell/tip/TipView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"
#include "ui/CustomMouseCursor.h"

namespace escort {

namespace {

using Lang = TakeBibleRoadViewLang;

constexpr const char* kNoTarget = "0";
constexpr const char* kMapAsset = "Map";
constexpr int kSpeedUpWhole = 1;

bool yes(unsigned button) { return button == shell::AlertButtonType::Yes; }

}  // namespace

TakeBibleRoadView::TakeBibleRoadView() = default;

TakeBibleRoadView::~TakeBibleRoadView() = default;

std::string TakeBibleRoadView::ownId() const { return _ctrl->playerCtrl()->playerId(); }

void TakeBibleRoadView::show() {
  // The listeners are made once and kept as members, because rob must hand cancelPatch the same
  // listener that it patches.
  if (!m_listenersMade) {
    // Made here, not in the constructor: they hold this view weakly through its owner.
    m_openListener = platform::whileAlive(this, [](TakeBibleRoadView& self) { self.openCallback(); });
    m_pushListener = platform::whileAlive(this, [](TakeBibleRoadView& self) { self.onPush(); });
    m_reportListener = platform::whileAlive(this, [](TakeBibleRoadView& self) { self.onReport(); });
    m_listenersMade = true;
  }
  _view->showTip(Lang::RequestServerDataIng(), std::string(), shell::TipType::PROCESS);
  _data->call(Mod_Take_Bible::GET_PLAYERS, m_openListener);
}

// Runs for a first opening and for a reply that arrives while the window is already on stage; the
// second case tears the old display down and builds a new one from the fresh list.
void TakeBibleRoadView::openCallback() {
  _view->hideTip();
  const bool rebuild = inStage();
  if (rebuild && _takeBibleRoad) {
    leaveWindowLayer();
    // Moving it out leaves _takeBibleRoad null, which build needs: its first line returns if a
    // road is still set.
    const auto old = std::move(_takeBibleRoad);
    old->clear();
  }
  _view->closeEvent();
  _view->screen()->stopPlayerRun();
  if (_view->hasResource(ASSET)) {
    build();
  } else {
    loadAssets(ASSET, [this] { build(); }, Lang::LoadAssets());
  }
  // If the assets are still loading there is no road yet, and onPush returns at once.
  if (rebuild) onPush();
}

void TakeBibleRoadView::build() {
  // Two replies during one load can each queue a build; the later one finds the road made and
  // leaves it alone.
  if (_takeBibleRoad) return;
  _popupLayer->closeAll();
  _takeBibleRoad = std::make_shared<road::TakeBibleRoad>(_view->stage()->loop());
  _popupLayer->addView(self(), _takeBibleRoad->content());
  _takeBibleRoad->tip(&_view->tipV()->tip());
  const auto player = _ctrl->playerCtrl();
  const auto escort = _ctrl->TakeBible();
  _takeBibleRoad->vipLevel(static_cast<int>(player->vipLevel()));
  // The choice is kept in this view and written back by onShowBaiMa, so it survives a rebuild of
  // the display.
  _takeBibleRoad->isShowBaiMa(_isShowBaiMa);
  _takeBibleRoad->renderIngot(player->ingot());
  _takeBibleRoad->renderCoins(player->coins());
  _takeBibleRoad->returnTakeBibleRoadData(
      {escort->canRobTimes(), escort->canTakeBibleTimes(), escort->ownData->leftTakeBibleTime});
  wire();
  reposition();
  _takeBibleRoad->getTakeBibleTeamList(escort->playerTakeBibleList());
  // Patched after the list is drawn, so a push finds a road that already shows the snapshot it
  // changes.
  _data->patch(Mod_Take_Bible::ADD_PLAYER, m_pushListener);
  _takeBibleRoad->cdTime(escort->cdTime());
}

void TakeBibleRoadView::wire() {
  _takeBibleRoad->onClose([this] { onQuit(); });
  _takeBibleRoad->onOpenReady([this] { _view->takeBibleReady()->switchSelf(); });
  _takeBibleRoad->onSpeedUp([this](const std::string&, int) { onSpeedUp(); });
  _takeBibleRoad->onMaxSpeedUp([this](const std::string&, int option) {
    _data->call(Mod_Take_Bible::Vip_Speed_Up, {}, {ownId(), option});
  });
  _takeBibleRoad->onRob([this](const TakeBibleInfoPtr& record, const std::string& guid, int, int,
                               int robsLeft, bool, bool isMine) {
    // onRob takes isMine before robsLeft, the reverse of the callback's order. int and bool
    // convert silently, so swapped arguments would still compile.
    onRob(record, guid, isMine, robsLeft);
  });
  _takeBibleRoad->onPlayerData([this](const std::string& guid) { onPlayerData(guid); });
  _takeBibleRoad->onMouseOver([this] {
    // The cursor picture comes from the map's assets; until those are loaded the normal cursor
    // stays.
    if (_view->hasResource(kMapAsset)) {
      ui::CustomMouseCursor::showMouseCursor(ui::CustomMouseCursor::Map2Cursor,
                                             _view->getAssetsObject(kMapAsset, "MCWarMouse"));
    }
  });
  _takeBibleRoad->onMouseOut(
      [] { ui::CustomMouseCursor::hideMouseCursor(ui::CustomMouseCursor::Map2Cursor); });
  _takeBibleRoad->onShowBaiMa([this](bool shown) { _isShowBaiMa = shown; });
  _takeBibleRoad->onMoveEnd([] {});
}

void TakeBibleRoadView::onPush() {
  if (!inStage() || !_takeBibleRoad) return;
  const auto escort = _ctrl->TakeBible();
  const auto model = escort->ownData;
  // A join sets newPlayer; a change or a leave resets it. For a change the record was updated in
  // place, so just the counters below may need drawing.
  if (escort->newPlayer()) {
    _takeBibleRoad->getTakeBibleTeamData(escort->newPlayer());
  } else if (model->deleteUid != core::DataUtils::GUID_INVALID) {
    if (const auto record = escort->getTakeBibleInfoById(model->deleteUid)) {
      _takeBibleRoad->clearTeam(record->id, record->isMine);
    }
    // Used up here, otherwise the next push without a newcomer would try to clear the same runner
    // again.
    model->deleteUid = core::DataUtils::GUID_INVALID;
  }
  // The message carried another player's counters, so the own figures on screen stay as they are.
  if (escort->cdTime() < 0) return;
  const auto player = _ctrl->playerCtrl();
  _takeBibleRoad->cdTime(escort->cdTime());
  _takeBibleRoad->renderIngot(player->ingot());
  _takeBibleRoad->renderCoins(player->coins());
  _takeBibleRoad->returnTakeBibleRoadData(
      {escort->canRobTimes(), escort->canTakeBibleTimes(), model->leftTakeBibleTime});
}

// The first check that fails gives its reason and ends the attempt: the own runner, then no robs
// left, then a target already robbed as often as allowed, such as 2 of 2. Only after these is the
// player asked to confirm.
void TakeBibleRoadView::onRob(const TakeBibleInfoPtr& record, const std::string& guid,
                              bool isMine, int robsLeft) {
  if (!record) return;
  _playerData = record;
  _robId = guid;
  if (isMine) {
    _view->showTip(Lang::RobMainPlayer());
    return;
  }
  if (robsLeft <= 0) {
    _view->showTip(Lang::CanProtectTimesNum());
    return;
  }
  // The name is plain text going into HTML, so a less-than sign in it must be escaped to show as
  // itself. protectName is HTML already and goes in unchanged.
  const std::string name = platform::escapeHtml(record->name);
  if (record->beRobTimes >= record->totalCanRobTimes) {
    _view->showTip(name + Lang::BeRobTimes());
    return;
  }
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(Lang::IsRobTakeBible(), core::HtmlText::red("【" + name + "】"),
                          record->protectName),
      Lang::Sure(), Lang::Cancel(), platform::whileAlive(this, [](TakeBibleRoadView& self, unsigned button) {
        if (!yes(button)) return;
        // Tested when the answer comes, not when the question is asked, since the cooldown can
        // change while the dialog is open.
        if (self._takeBibleRoad && self._takeBibleRoad->isCdTime()) {
          self._view->showTip(Lang::RobHandler());
          return;
        }
        self.rob();
      }));
}

void TakeBibleRoadView::rob() {
  // One rob at a time: a second confirmation during the wait sends nothing.
  if (m_awaitingReport) return;
  // Held by shared pointer, so the rewards can still be read in onReport if the list is replaced
  // in the meantime.
  _robData = _ctrl->TakeBible()->getTakeBibleInfoById(_robId);
  // Marked as opened before any battle shows, so that rewardTip already holds its sentences during
  // the wait.
  _view->takeBibleWar()->opened(true);
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(false);
  // Dropping an earlier registration first keeps a single one, so that repeated robs don't stack
  // listeners for the same report.
  _data->cancelPatch(mission::Mod_Mission::Fight_Monster, m_reportListener);
  _data->patch(mission::Mod_Mission::Fight_Monster, m_reportListener);
  m_awaitingReport = true;
  m_wait.clear();
  m_wait.delay(_view->stage()->loop(), [this] { release(); }, REPORT_WAIT_MS);
  // Sent last, when the flag, the listener and the timeout are all in place for the answer.
  _data->call(Mod_Take_Bible::ROB_PLAYER, {}, {_robId});
}

void TakeBibleRoadView::release() {
  m_wait.clear();
  // Once a report has been taken this does nothing, so a late refusal can't reset the launcher's
  // mark under a running battle.
  if (!m_awaitingReport) return;
  m_awaitingReport = false;
  _robId = kNoTarget;
  _view->takeBibleWar()->opened(false);
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(true);
  showHeldRewards();
}

void TakeBibleRoadView::refused() { release(); }

void TakeBibleRoadView::onReport() {
  // Only the report of the rob this window sent is played here.
  if (!m_awaitingReport) return;
  m_awaitingReport = false;
  // The answer has come, so the timeout is stopped; from here onClose restores the launcher's mark
  // and the item tips instead of release.
  m_wait.clear();
  const auto launcher = _view->takeBibleWar();
  launcher->warData = _ctrl->missionCtrl()->warData();
  // A win needs the report, the target's record and the own id as winner; in every other case both
  // awards are 0.
  const bool won = launcher->warData && _robData && launcher->warData->winId == ownId();
  launcher->awardFame = won ? _robData->rep : 0;
  launcher->awardCoin = won ? _robData->money : 0;
  // Undoes what rob set up, then shows the sentences that gathered during the wait and the battle.
  launcher->onClose = platform::whileAlive(this, [](TakeBibleRoadView& self, bool) {
    self._isClose = false;
    self._view->takeBibleWar()->opened(false);
    if (const auto& map = self._view->screen()->currentMap()) map->showItemTip(true);
    // The battle gave the keys back; the road, still open, takes them again.
    if (self.inStage()) self._view->closeEvent();
    self.showHeldRewards();
  });
  // While _isClose is set, reposition leaves the toolbar alone, because the battle is on screen.
  launcher->onAfterAdded = platform::whileAlive(this, [](TakeBibleRoadView& self) { self._isClose = true; });
  launcher->show();
  _robId = kNoTarget;
}

// Every sentence goes through the queue, even when it shows at once, so there is one path and the
// order is kept.
void TakeBibleRoadView::rewardTip(const std::string& text) {
  m_lastRewardTip = text;
  _rewardTip.push_back(text);
  if (!_view->takeBibleWar()->opened()) showHeldRewards();
}

// Joins the held sentences into one dialog, with a break between them and none before the first:
// two sentences give one dialog of two lines. The queue is emptied before the dialog opens, so a
// second call shows nothing.
void TakeBibleRoadView::showHeldRewards() {
  if (_rewardTip.empty()) return;
  std::string text;
  for (const std::string& line : _rewardTip) text += (text.empty() ? "" : "<br>") + line;
  _rewardTip.clear();
  _view->alert()->confirm(text);
}

// The VIP level is tested before the price: below level 2 the player is offered the VIP window
// instead, and the ingots are not looked at. The request goes out only after a confirmed question.
void TakeBibleRoadView::onSpeedUp() {
  if (_ctrl->playerCtrl()->vipLevel() < SPEED_UP_VIP) {
    _view->alert()->confirmYesOrNo(Lang::SpeedLimit(), Lang::Sure(), Lang::Cancel(),
                                   platform::whileAlive(this, [](TakeBibleRoadView& self, unsigned button) {
                                     if (yes(button)) self._view->vip()->show();
                                   }));
    return;
  }
  if (!_view->ingotEnough(SPEED_UP_PRICE)) return;
  _view->alert()->confirmYesOrNo(
      SPEED_UP_CONFIRM, Lang::Sure(), Lang::Cancel(),
      platform::whileAlive(this, [](TakeBibleRoadView& self, unsigned button) {
        if (!yes(button)) return;
        self._data->call(Mod_Take_Bible::Vip_Speed_Up, {}, {self.ownId(), kSpeedUpWhole});
      }));
}

void TakeBibleRoadView::onPlayerData(const std::string& guid) {
  // The record is looked up at the click, so a GUID the model doesn't list shows nothing.
  if (const auto record = _ctrl->TakeBible()->getTakeBibleInfoById(guid)) {
    if (_takeBibleRoad) _takeBibleRoad->playerData(record);
  }
}

void TakeBibleRoadView::renderCoins(std::int64_t value) {
  if (inStage() && _takeBibleRoad) _takeBibleRoad->renderCoins(value);
}

void TakeBibleRoadView::renderIngot(std::int64_t value) {
  if (inStage() && _takeBibleRoad) _takeBibleRoad->renderIngot(value);
}

void TakeBibleRoadView::reposition(bool all) {
  if (!all || !inStage() || _isClose) return;
  _view->toolbar()->reposition();
}

// The preparation window is closed first, while the road it was opened from still stands.
void TakeBibleRoadView::onQuit() {
  const auto ready = _view->takeBibleReady();
  if (ready->inStage()) ready->close();
  close();
}

// Also works when no road was built, since the steps that need one test for it. A pending rob is
// not ended here; its report, a refusal or the timeout still does that.
void TakeBibleRoadView::close() {
  if (_takeBibleRoad) _takeBibleRoad->clear();
  if (_popupLayer != nullptr) {
    _popupLayer->closeView(*this);
    _popupLayer->closeAll();
  }
  _takeBibleRoad.reset();
  // A runner may have been under the mouse, so the map cursor is taken down here as well as on
  // mouse-out.
  ui::CustomMouseCursor::hideMouseCursor(ui::CustomMouseCursor::Map2Cursor);
  ui::CustomMouseCursor::show();
  // Counterpart of the closeEvent call in openCallback.
  _view->openEvent();
}

}  // namespace escort

namespace core {

std::shared_ptr<escort::TakeBibleRoadView> View::takeBibleRoad() {
  return createObject<escort::TakeBibleRoadView>();
}

}  // namespace core
