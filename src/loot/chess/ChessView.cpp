/*
 * Runs a throw on the dice board as a chain of server calls and layout callbacks. A tap sends the
 * throw, its reply rolls the die, the end of the roll starts the walk, and the end of the walk
 * asks for the move result. That answer repaints the board and may send a chained throw, which
 * goes round the same loop without a tap. _canClick is the lock over the loop: a sent throw or
 * purchase clears it and the move result sets it again. Opening waits for both the enter reply and
 * the assets, which may arrive in either order.
 */
#include "loot/chess/ChessView.h"

#include <algorithm>
#include <cstdint>

#include "battle/view/ChessWarView.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/EventQueueData.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "loot/ChessData.h"
#include "loot/ChessViewLang.h"
#include "loot/Mod_Chess.h"
#include "loot/chess/Chess.h"
#include "mission/MissionController.h"
#include "mission/Mod_Mission.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Stage.h"
#include "scene/IMapInstance.h"
#include "scene/IWorldFrame.h"
#include "scene/MapStatic.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"
#include "ui/Image.h"

namespace loot {

namespace {

constexpr std::uint64_t kPercent = 100;
constexpr const char* kRefreshText = "今日白龙香车活动已经结束，请刷新";
constexpr const char* kShortOfPoints = "活力值不足";

// Turns a member function into a listener. Callers build each listener once and keep it in a
// member, because cancelPatch needs the same one again.
template <class Self>
core::DataListener heard(Self* self, void (Self::*handler)()) {
  return core::DataListener(
      platform::whileAlive(self, [handler](Self& window) { (window.*handler)(); }));
}

}  // namespace

ChessView::ChessView() = default;

ChessView::~ChessView() = default;

std::shared_ptr<ChessData> ChessView::model() { return _data->chess(); }

// Only differences of this value matter; they are compared with TAP_SPACING_MS.
std::int64_t ChessView::now() const { return _view->stage()->loop().getTimer(); }

void ChessView::show() {
  _view->closeEvent();
  _view->screen()->stopPlayerRun();
  // A board already on the stage is just repainted, with no second enter request.
  if (inStage()) {
    update();
    return;
  }
  // Reset before the call, so that render() can tell whether this opening's reply has already
  // come.
  _serverback = false;
  if (!m_onDetailBack) m_onDetailBack = heard(this, &ChessView::onDetailBack);
  _data->call(Mod_Chess::REQUEST_ENTER, m_onDetailBack, {}, false);
  loadAssets(
      Chess::ASSET, [this] { render(); }, ChessViewLang::LoadAssets());
}

void ChessView::render() {
  // The wiring is done once per layout; showing a kept layout again skips it.
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Chess>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->init();
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setOnClose([this] { close(); });
    const auto toolbar = _view->toolbar();
    m_layout->setShortcut("Character", [toolbar] { toolbar->onBody(); });
    m_layout->setShortcut("Pack", [toolbar] { toolbar->onPack(); });
    m_layout->setShortcut("Upgrade", [toolbar] { toolbar->onStrengthen(); });
    m_layout->setShortcut("Research", [toolbar] { toolbar->onQiShu(); });
    m_layout->setShortcut("Deploy", [toolbar] { toolbar->onDeploy(); });
    m_layout->setShortcut("Vodai", [toolbar] { toolbar->onVodai(); });
    m_layout->setShortcut("LingShi", [toolbar] { toolbar->onLingShi(); });
    m_layout->setOnThrowClick([this] { onThrowClick(); });
    m_layout->setOnDicePlayCom([this] { onDicePlayCom(); });
    m_layout->setOnMoveCom([this] { onMoveCom(); });
    m_layout->setGetMapData([this] { getMapData(); });
    m_layout->setOnSelectPoint([this](int point) { onSelectPoint(point); });
    if (!m_onFight) m_onFight = heard(this, &ChessView::onFight);
    // Only the board's own fight listener is replaced: a mission's stays.
    _data->cancelPatch(mission::Mod_Mission::Fight_Monster, m_onFight);
    _data->patch(mission::Mod_Mission::Fight_Monster, m_onFight);
    const auto info = _ctrl->playerCtrl()->playerInfo();
    if (info) m_layout->playerIcon(info->fullHeadUrl);
    // Without player info or a map instance the board still opens, but no avatar is handed to the
    // layout.
    if (const auto* factory = scene::MapStatic::mapInstance(); info && factory) {
      m_avatar = factory->worldFrame();
      m_avatar->playerInfo(info);
      m_layout->initAvatar(info->sign + info->signSuffix, m_avatar);
    }
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // A reply that came before the assets found no layout and left just the flag, so its update is
  // made up here. If the assets came first, the reply itself will update.
  if (_serverback) onDetailBack();
  _canClick = true;
}

void ChessView::onDetailBack() {
  _serverback = true;
  if (m_layout) update();
}

void ChessView::update() {
  if (!m_layout) return;
  const auto chess = model();
  m_layout->updateChessInfo(chess->chessList());
  m_layout->currLayer(chess->currLayer());
  m_layout->updateAwardMsg(chess->getDropMsg());
  m_layout->updateBuyPointCost(chess->buyPointCost());
}

// Loads the layer in two steps, first the cells and then the background. Each request takes a new
// number, and the later callbacks compare it: if request 3 is still loading when 4 is made, the
// late answer of 3 sees 3 != 4 and leaves the board alone.
void ChessView::getMapData() {
  _view->showLoading(ChessViewLang::LoadingData(), 100);
  const auto request = ++m_mapRequest;
  model()->getMapConfig(platform::whileAlive(this, [request](ChessView& self,
                                                             const std::vector<int>& cells) {
    self._view->hideLoading();
    if (!self.m_layout || request != self.m_mapRequest) return;
    self._view->showLoading(ChessViewLang::LoadingImg(), 0);
    const auto picture = ui::Image::create(std::nullopt, false, 0);
    self.m_mapPicture = picture;
    // The picture owns this callback, so it is captured weakly; a strong capture would be a cycle
    // that keeps the picture alive. The handler is set before initUrl, so a picture that completes
    // during that call still finds it.
    picture->onComplete = platform::whileAlive(
        &self, [request, cells, weak = std::weak_ptr(picture)](ChessView& view) {
          view._view->hideLoading();
          const auto shown = weak.lock();
          if (!shown || !view.m_layout || request != view.m_mapRequest) return;
          const auto chess = view.model();
          // Cells and background reach the layout together, after the picture has loaded.
          view.m_layout->updateChessMap(cells);
          view.m_layout->updateChessInfo(chess->chessList());
          view.m_layout->initMyPos(chess->currPos());
          view.m_layout->bg(shown);
        });
    picture->initUrl(launcher::URI::chessIconUrl() + std::to_string(self.model()->currLayer()) +
                     ".jpg");
    // The loading panel follows the download; a picture in the cache has none.
    if (const auto& file = picture->file()) {
      file->onProgress = platform::whileAlive(
          &self, [request](ChessView& view, std::uint64_t total, std::uint64_t loaded) {
            // A download of unknown size reports a total of 0, which would divide by zero below.
            if (total == 0 || request != view.m_mapRequest) return;
            // Multiplying before dividing keeps the fraction: 512 of 2048 bytes gives 51200 / 2048
            // = 25. The min holds the result at 100 or less.
            view._view->showLoading(ChessViewLang::LoadingImg(),
                                    static_cast<int>(std::min(loaded, total) * kPercent / total));
          });
    }
  }));
}

// Sends a throw with the given move flag. Taps go guarded, chained throws and those after a fight
// unguarded. The die is locked only when the call was really sent; otherwise no reply would come
// to unlock it.
void ChessView::sendThrow(int flag, bool guarded) {
  if (!m_throwCallBack) m_throwCallBack = heard(this, &ChessView::throwCallBack);
  if (_data->call(Mod_Chess::REQUEST_RANDOM, m_throwCallBack, {flag}, guarded) ==
      core::CallResult::Sent) {
    _canClick = false;
  }
}

// The closing step of a throw. Its reply runs onMoveResutBack(), which frees the die, so a throw
// that never gets here leaves the board locked.
void ChessView::sendMoveResult() {
  if (!m_onMoveResutBack) m_onMoveResutBack = heard(this, &ChessView::onMoveResutBack);
  _data->call(Mod_Chess::REQUEST_MOVE_RESULT, m_onMoveResutBack, {}, false);
}

void ChessView::onThrowClick() {
  const auto queue = hud::EventQueueData::getQueue(hud::EventQueueData::CHESS_QUEUE_ID);
  // While the queue is busy the tap goes to that queue's toolbar button instead of the die.
  if (queue && queue->Status() == hud::EventQueueData::EM_QUEUE_BUSY) {
    _view->toolbar()->onQueueBtnClick(queue->EventId);
    return;
  }
  // Practice stops even when the checks below then turn the tap down.
  if (const auto& scene = _view->screen()->currentMap()) scene->stopPractice();
  if (!_canClick) return;
  using items::ItemData;
  const int bag = ItemData::EM_ITEM_CONTAINER_BAG;
  // With no free slot left, 40 items in 40 slots for instance, the player is asked first. Yes
  // sends the throw directly, without the tap spacing below.
  if (ItemData::GetItemNumByContiner(bag) >= ItemData::sizeOf(bag)) {
    _view->alert()->confirmYesOrNo(ChessViewLang::PackFullConfig(), shell::AlertViewLang::Confirm(),
                                   shell::AlertViewLang::Cancel(),
                                   platform::whileAlive(this, [](ChessView& self, unsigned button) {
                                     if (button == shell::AlertButtonType::Yes)
                                       self.sendThrow(ChessData::AUTO_MOVE_FLAG_NORMAL, true);
                                   }));
    return;
  }
  const std::int64_t at = now();
  // After a tap accepted at 5000, one at 5900 is dropped and one at 6000 passes. Dropped taps do
  // not move _lastClickTime, so they do not lengthen the wait. m_tapped lets a first tap through
  // even when the timer is still below 1000.
  if (m_tapped && at - _lastClickTime < TAP_SPACING_MS) return;
  m_tapped = true;
  _lastClickTime = at;
  sendThrow(ChessData::AUTO_MOVE_FLAG_NORMAL, true);
}

void ChessView::throwCallBack() {
  if (!m_layout) return;
  const auto chess = model();
  m_layout->doThrow(chess->dicePoint());
  // Throws with another flag do not wait for the die: the piece moves on at once, and
  // onDicePlayCom() ignores the end of their roll.
  if (chess->autoMoveFlag() != ChessData::AUTO_MOVE_FLAG_NORMAL) {
    // The throw after a lost fight sets the piece with initMyPos() instead of updateMyPos(), so
    // the move result is asked here and not through onMoveCom(). The flag serves one reply.
    if (_fightFallFlag) {
      _fightFallFlag = false;
      m_layout->initMyPos(chess->currPos());
      sendMoveResult();
    } else {
      moveOn();
    }
    return;
  }
  // A die outside 1..6 does not roll: the move starts at once.
  if (!m_layout->isDicePlaying()) moveOn();
}

void ChessView::onDicePlayCom() {
  // The flag check keeps a chained throw, already moved in throwCallBack(), from moving twice.
  if (model()->autoMoveFlag() == ChessData::AUTO_MOVE_FLAG_NORMAL) moveOn();
}

// With a layout present, each branch leads to sendMoveResult(): directly, or through onMoveCom()
// once the walk started by updateMyPos() has ended.
void ChessView::moveOn() {
  if (!m_layout) return;
  const auto chess = model();
  if (!chess->bHasDelayLayer()) {
    // A reply that leaves the piece where it stands (a won fight) has no walk to end: the
    // move result is asked at once.
    if (chess->currPos() == m_layout->currSquare()) {
      sendMoveResult();
      return;
    }
    m_layout->updateMyPos(chess->currPos());
    return;
  }
  // A throw held back at the next layer's first square does not walk; outside a fight the
  // layer changes now, and the move result is asked so that the board never locks.
  if (chess->autoMoveFlag() != ChessData::AUTO_MOVE_FLAG_WAR) {
    chess->applyDelayLayer();
    update();
  }
  sendMoveResult();
}

void ChessView::onMoveCom() { sendMoveResult(); }

void ChessView::onMoveResutBack() {
  update();
  // Unlocked before the chained throw, which locks again if it is sent. If it is not, the player
  // can still tap.
  _canClick = true;
  const int flag = model()->autoMoveFlag();
  // The fight flag is left out here: that throw is sent when the battle closes.
  if (flag == ChessData::AUTO_MOVE_FLAG_CHESS || flag == ChessData::AUTO_MOVE_FLAG_NEXT_LAYER) {
    sendThrow(flag, false);
  }
}

void ChessView::onFight() {
  // Only a fight the board awaits plays here.
  if (!m_layout || model()->autoMoveFlag() != ChessData::AUTO_MOVE_FLAG_WAR) return;
  const auto launcher = _view->chessWar();
  // The launcher gets its battle data and close handler before show().
  launcher->warData = _ctrl->missionCtrl()->warData();
  if (const auto& scene = _view->screen()->currentMap()) scene->showItemTip(false);
  launcher->onClose = platform::whileAlive(this, [](ChessView& self, bool won) {
    if (const auto& scene = self._view->screen()->currentMap()) scene->showItemTip(true);
    // The flag is read again at closing time, since the model may have changed while the battle
    // ran.
    if (self.model()->autoMoveFlag() == ChessData::AUTO_MOVE_FLAG_WAR) {
      if (!won) {
        self._view->alert()->confirm(ChessViewLang::FightFallAlert(),
                                     platform::whileAlive(&self, [](ChessView& view, unsigned) {
                                       // Set before sending, because throwCallBack() reads it when
                                       // the reply comes. A lost fight waits for the alert's
                                       // button; a won one sends at once.
                                       view._fightFallFlag = true;
                                       view.sendThrow(ChessData::AUTO_MOVE_FLAG_WAR, false);
                                     }));
      } else {
        self.sendThrow(ChessData::AUTO_MOVE_FLAG_WAR, false);
      }
    }
    // Both outcomes apply a layer change held back at the next layer's first square.
    const auto chess = self.model();
    if (chess->bHasDelayLayer()) {
      chess->applyDelayLayer();
      self.update();
    }
    // The battle gave the keys back; the board, still open, takes them again.
    if (self.inStage()) self._view->closeEvent();
  });
  launcher->show();
}

// Buys a throw of the chosen point. The lock, the action points and the ingots are checked in that
// order, and the first to fail ends the purchase.
void ChessView::onSelectPoint(int point) {
  if (!_canClick) return;
  const auto chess = model();
  if (chess->currChessAction() < ChessData::selectPointCostAction) {
    _view->showTip(kShortOfPoints);
    return;
  }
  const int price = chess->buyPointCost();
  if (!_view->ingotEnough(price)) return;
  if (!m_throwCallBack) m_throwCallBack = heard(this, &ChessView::throwCallBack);
  // BUY_POINT is called without a listener of its own; the throw is heard on REQUEST_RANDOM
  // instead. Cancelling first keeps repeated purchases from stacking the listener.
  _data->cancelPatch(Mod_Chess::REQUEST_RANDOM, m_throwCallBack);
  _data->patch(Mod_Chess::REQUEST_RANDOM, m_throwCallBack);
  if (_data->call(Mod_Chess::BUY_POINT, {}, {point, price}) == core::CallResult::Sent) {
    _canClick = false;
  }
  if (m_layout) m_layout->hideBuyPointWin();
}

void ChessView::updateCoolTime(int seconds) {
  if (m_layout && inStage()) m_layout->updateCoolTime(seconds);
}

void ChessView::close() {
  // The ends of roll and walk are reported by the layout, so dropping it midway would leave the
  // throw without its move result.
  if (m_layout && (m_layout->isDicePlaying() || m_layout->isMoving())) return;
  _view->openEvent();
  leaveWindowLayer();
  clear();
}

void ChessView::clear() {
  // An empty listener would cancel every window's.
  if (m_onDetailBack) _data->cancelPatch(Mod_Chess::REQUEST_ENTER, m_onDetailBack);
  if (m_onMoveResutBack) _data->cancelPatch(Mod_Chess::REQUEST_MOVE_RESULT, m_onMoveResutBack);
  if (m_throwCallBack) _data->cancelPatch(Mod_Chess::REQUEST_RANDOM, m_throwCallBack);
  if (m_onFight) _data->cancelPatch(mission::Mod_Mission::Fight_Monster, m_onFight);
  // Outdates a map request still under way, so its late answer does not touch the board.
  ++m_mapRequest;
  m_avatar.reset();
  dropLayout(m_layout);
}

bool ChessView::onThrowRefused(character::PlayerData&, core::View* view, std::int32_t) {
  if (view != nullptr) view->chess()->_canClick = true;
  return false;
}

bool ChessView::onRefresh(character::PlayerData&, core::View* view, std::int32_t) {
  // With the board closed there is nothing to reopen, so no box appears.
  if (view == nullptr || !view->chess()->inStage()) return true;
  const auto board = view->chess();
  // The box holds the window by a shared pointer, so it still exists when the button is pressed.
  view->alert()->confirm(kRefreshText, [board](unsigned) {
    // In the middle of a roll or walk close() would refuse, so the open board is repainted
    // instead.
    if (board->m_layout && (board->m_layout->isDicePlaying() || board->m_layout->isMoving())) {
      board->update();
      return;
    }
    board->close();
    board->show();
  });
  return true;
}

}  // namespace loot

namespace core {

// The static reactions count on getting the open window here: onThrowRefused() unlocks the die
// through it.
std::shared_ptr<loot::ChessView> View::chess() { return createObject<loot::ChessView>(); }

}  // namespace core
