/*
 * Runs the tower window between the server model and the layout. show() loads the movie if needed,
 * and build() makes a fresh layout, wires its callbacks and asks for the tower's state. Replies
 * reach update(), which passes on what the model marks as changed. A fight takes another path:
 * onFight unhooks update() and waits for the war report, then onWar closes the window and starts
 * the battle, whose end calls show() again. The listeners are members so that the same ones can be
 * hooked and cancelled over many openings.
 */
#include "challenge/tower/TowerExtView.h"

#include <string>

#include "battle/view/TowerWarView.h"
#include "challenge/tower/Mod_Tower.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerEnum.h"
#include "challenge/tower/TowerExt.h"
#include "challenge/tower/TowerLang.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerInfoRequestEnum.h"
#include "character/VIPType.h"
#include "commerce/Mod_Rank.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "items/ItemData.h"
#include "platform/core/WhileAlive.h"
#include "role/AssetLoadLang.h"
#include "role/OtherRoleDetailInfoView.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace challenge::tower {

namespace {

constexpr int LAST_LAYER = 100;
constexpr double MASK_ALPHA = 0.4;
// The ingots of the first paid reset, and of every later one.
constexpr int FIRST_PAID_RESET = 100;
constexpr int LATER_PAID_RESET = 200;

}  // namespace

TowerExtView::TowerExtView() = default;
// Takes back the refusal hooks that build() set, one for each code.
TowerExtView::~TowerExtView() {
  for (const std::int32_t code : REFUSALS) core::OperatorResult::cancelPatchOperation(code, m_refused);
}

bool TowerExtView::autoState() const { return _layout && _layout->autoState(); }

// The layer held by the model; the window shows the one after it.
int TowerExtView::currentLayer() const { return _data->tower()->currentLayer(); }

void TowerExtView::show() {
  if (inStage()) close();
  if (_view->hasResource(TowerExt::ASSET)) {
    build();
  } else {
    loadAssets(TowerExt::ASSET, [this] { build(); }, role::AssetLoadLang::LOAD_TOWER());
  }
}

void TowerExtView::build() {
  if (!m_listenersMade) {
    // Made here, not in the constructor: they hold this view weakly through its owner.
    m_listenersMade = true;
    m_update = platform::whileAlive(this, [](TowerExtView& self) { self.update(); });
    m_war = platform::whileAlive(this, [](TowerExtView& self) { self.onWar(); });
    m_rank = platform::whileAlive(this, [](TowerExtView& self) { self.onTopList(); });
    // onFight has unhooked m_update by the time a refusal comes, so it is hooked again, or later
    // tower replies would no longer reach the open window.
    m_refused = platform::whileAlive(this, [](TowerExtView& self) {
      if (self._layout) self._data->patch(Mod_Tower::GET_INFO, self.m_update);
    });
    for (const std::int32_t code : REFUSALS) core::OperatorResult::patchOperation(code, m_refused);
  }
  // A layout left from an earlier build is released, with its hooks, before a new one takes its
  // place.
  if (_layout) clear();
  auto layout = core::Layout::getInstance().createLayoutObject<TowerExt>(false, _data->loop());
  layout->setOnClose([this] { close(); });
  layout->setOnReset([this] { onReset(); });
  layout->setOnStart([this] { onFight(); });
  layout->setOnAuto([this] { onAuto(); });
  layout->setOnGetTop([this] { onGetTop(); });
  layout->setOnLookUp([this](const std::string& guid) {
    _view->otherRoleDetailInfo()->lookup(guid, character::PlayerInfoRequestEnum::TOWER);
  });
  // Has to be set before the first update, because the layout drops the reset tip when it has no
  // tip service.
  layout->setTip(&_view->tipV()->tip());
  const auto avatar = _ctrl->playerCtrl()->playerInfo();
  layout->setPlayerSign(avatar ? avatar->sign : "");
  _layout = layout;
  _data->patch(Mod_Tower::WAR_REPORT, m_war);
  if (!inStage()) {
    _popupLayer->addView(self(), _layout->content());
    _view->center(sign(), _layout->content());
  }
  _data->call(Mod_Tower::GET_INFO, m_update, {TowerEnum::PATA_REQUEST_OPEN, -1}, false);
}

// Order matters here. The stop flag goes before the layer, which reads the climb state; the
// first-reset flag goes before the left times, whose tip depends on it; the best layer goes before
// the current one, which is compared with it.
void TowerExtView::update() {
  if (!_layout) return;
  const auto model = _data->tower();
  if (model->isStopChanged()) {
    _layout->setIsStop(model->isStop());
    if (!_layout->autoState()) removeMask();
  }
  const int vip = static_cast<int>(_ctrl->playerCtrl()->vipLevel());
  const int addition = character::VIPType::getVip(vip).number("towerTimesAddition");
  // A VIP has the addition plus one resets in all, as onReset counts them. With an addition of 2,
  // three left means none is used and the reset is free, while two left means it is paid.
  _firstRefresh = vip > 0 ? model->leftTimes() > addition : model->leftTimes() > 0;
  _layout->setFirstRefresh(_firstRefresh);
  if (model->isLeftTimesChanged()) _layout->setLeftTimes(model->leftTimes());
  if (model->isMaxLayerChanged()) _layout->setMaxLayer(model->maxLayer());
  if (model->isCurrentLayerChanged()) {
    // The window shows the layer to fight next: 7 becomes 8 and 100 becomes 101, which the layout
    // shows as no layer. Higher values stay at 101.
    _layout->setCurrentLayer(model->currentLayer() <= LAST_LAYER ? model->currentLayer() + 1
                                                                 : LAST_LAYER + 1);
  }
  if (model->isRewardChanged()) _layout->setReward(model->reward());
  _layout->setPackLeftNum(
      _data->Item()->getAvailableCount(items::ItemData::EM_ITEM_CONTAINER_BAG));
  // Comes last, once every change mark above has been read.
  model->reset();
}

// Asks for the fight on the shown layer, one past the model's. The update is unhooked first so
// that the reply does not redraw the window while the war report is awaited.
void TowerExtView::onFight() {
  _data->cancelPatch(Mod_Tower::GET_INFO, m_update);
  m_awaitingWar = true;
  _data->call(Mod_Tower::GET_INFO, {}, {TowerEnum::PATA_REQUEST_CONTINUE, currentLayer() + 1},
              false);
}

void TowerExtView::onWar() {
  // A report that no fight from this window asked for is ignored, as is one that comes after the
  // layout has gone.
  if (!m_awaitingWar || !_layout) return;
  m_awaitingWar = false;
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(false);
  const auto launcher = _view->towerWar();
  launcher->warData = _data->tower()->warData();
  // The battle can outlast this view, so the callback runs only while the view is alive.
  launcher->onClose = platform::whileAlive(this, [](TowerExtView& self, bool) { self.show(); });
  launcher->show();
  // Skips the question that close() may ask, since the battle takes the window's place.
  closeNow();
}

// Sends the model's own layer, not the next one as onFight does. m_masked records the mask so that
// removeMask() takes it down once.
void TowerExtView::onAuto() {
  _data->call(Mod_Tower::GET_INFO, m_update, {TowerEnum::PATA_REQUEST_BEGIN, currentLayer()},
              false);
  _popupLayer->addMask(false, MASK_ALPHA);
  m_masked = true;
  _layout->startAuto();
}

void TowerExtView::resetAutoState() {
  if (_layout) _layout->resetAutoState();
  removeMask();
}

void TowerExtView::onReset() {
  const int left = _data->tower()->leftTimes();
  const int vip = static_cast<int>(_ctrl->playerCtrl()->vipLevel());
  const int total = character::VIPType::getVip(vip).number("towerTimesAddition") + 1;
  const auto alert = _view->alert();
  // With no reset left, a yes opens the VIP window instead of sending a request.
  if (left <= 0) {
    alert->confirmYesOrNo(TowerLang::Zero(), shell::AlertViewLang::Confirm(),
                          shell::AlertViewLang::Cancel(), [this](unsigned button) {
                            if (button == shell::AlertButtonType::Yes) _view->vip()->show();
                          });
    return;
  }
  const bool free = _firstRefresh;
  // With a total of 3, two left means one is used and the price is 100; one left gives 200. The
  // price is worked out for a free reset too, but then neither shown nor checked.
  const int price = total - left == 1 ? FIRST_PAID_RESET : LATER_PAID_RESET;
  const std::string text =
      free ? TowerLang::CONFIRM_RESET()
           : core::Lang::sprintf(TowerLang::VIP_CONFIRM_RESET(), std::to_string(price));
  alert->confirmYesOrNo(text, shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
                        [this, free, price](unsigned button) {
                          // The window may have closed while the question was open.
                          if (!_layout) return;
                          if (button != shell::AlertButtonType::Yes) {
                            _layout->setResetState(false);
                            return;
                          }
                          // Too few ingots end it here, with no request sent and the log and tree
                          // untouched.
                          if (!free && !_view->ingotEnough(price)) return;
                          _data->call(Mod_Tower::GET_INFO, m_update,
                                      {TowerEnum::PATA_REQUEST_RESET, currentLayer()}, false);
                          _layout->setResetState(true);
                        });
}

void TowerExtView::onGetTop() {
  _data->call(commerce::Mod_Rank::RankDetail, m_rank,
              {_ctrl->playerCtrl()->playerId(), commerce::RankData::EM_TYPE_RANK_PATA});
}

// The hook serves one reply: it is cancelled here and set again by the next onGetTop. The cancel
// comes before the layout test, so it happens even when the window has closed.
void TowerExtView::onTopList() {
  _data->cancelPatch(commerce::Mod_Rank::RankDetail, m_rank);
  if (_layout)
    _layout->updateTopList(commerce::RankInfo::getRankList(commerce::RankData::EM_TYPE_RANK_PATA));
}

void TowerExtView::close() {
  if (!autoState()) {
    closeNow();
    return;
  }
  _view->alert()->confirmYesOrNo(TowerLang::CLOSE_TOWER_CONFIRM(), shell::AlertViewLang::Confirm(),
                                 shell::AlertViewLang::Cancel(), [this](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes) closeNow();
                                 });
}

// Closes without asking. The server is told with no listener attached, and clear() then drops the
// hooks and the layout.
void TowerExtView::closeNow() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  _view->cancelCenter(sign());
  _data->call(Mod_Tower::GET_INFO, {}, {TowerEnum::PATA_REQUEST_CLOSE, currentLayer()}, false);
  clear();
  removeMask();
}

void TowerExtView::clear() {
  // The hooks are dropped before the null test, so they go even when there is no layout.
  _data->cancelPatch(Mod_Tower::GET_INFO);
  _data->cancelPatch(Mod_Tower::WAR_REPORT, m_war);
  if (!_layout) return;
  // Moving the layout to a local empties _layout first, so code reached from the layout's clear()
  // sees the window as closed, while the object lives until this method returns.
  const auto layout = std::move(_layout);
  layout->clear();
}

void TowerExtView::removeMask() {
  // Without this flag, closing a window that raised no mask would still call removeMask on the
  // shared popup layer.
  if (!m_masked) return;
  m_masked = false;
  if (_popupLayer != nullptr) _popupLayer->removeMask();
}

}  // namespace challenge::tower

namespace core {

// A member of core::View, defined here where TowerExtView is a complete type for createObject.
std::shared_ptr<challenge::tower::TowerExtView> View::towerExt() {
  return createObject<challenge::tower::TowerExtView>();
}

}  // namespace core
