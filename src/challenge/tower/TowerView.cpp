/*
 * Connects the simple tower window to the tower model and its requests. show loads the assets if
 * needed, and render creates the layout once, wires its callbacks and asks for the tower's state.
 * Button handlers send requests, and the answers come back through update, which copies changed
 * values to the layout. A fight takes a separate path: onFight marks it as awaited, and onWar
 * opens the war view when its report arrives.
 */
#include "challenge/tower/TowerView.h"

#include <string>

#include "battle/view/TowerWarView.h"
#include "challenge/tower/Mod_Tower.h"
#include "challenge/tower/Tower.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerEnum.h"
#include "challenge/tower/TowerLang.h"
#include "challenge/tower/TowerType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipView.h"

namespace challenge::tower {

TowerView::TowerView() = default;
TowerView::~TowerView() = default;

int TowerView::currentLayer() const { return _data->tower()->currentLayer(); }

void TowerView::show() {
  if (_view->hasResource(Tower::ASSET)) {
    render();
  } else {
    loadAssets(Tower::ASSET, [this] { render(); }, TowerLang::LoadUI());
  }
}

void TowerView::render() {
  if (!_layout) {
    _layout = core::Layout::getInstance().createLayoutObject<Tower>();
    _layout->setTip(&_view->tipV()->tip());
    _layout->setOnClose([this] { close(); });
    _layout->setOnAuto([this] { onAuto(); });
    _layout->setOnReset([this] { onReset(); });
    _layout->setOnSpeed([this] { onSpeed(); });
    _layout->setOnStart([this] { onFight(); });
    _layout->setOnStop([this] { onStop(); });
    _layout->setOnStartTimer([this] {
      // The timer entry is filed under sign(), and the stop callback has to use the same key to
      // take it off.
      _view->addToTimerProcessList(sign(), [this] { _layout->tick(); });
    });
    _layout->setOnStopTimer([this] { _view->removeFromTimerProcessList(sign()); });
    _layout->setOnBuyTimes([this] { onBuyTimes(); });
    // These listeners are made before patch and send hand them on; whileAlive keeps them from
    // running on a view that is gone.
    m_update = platform::whileAlive(this, [](TowerView& self) { self.update(); });
    m_war = platform::whileAlive(this, [](TowerView& self) { self.onWar(); });
    // Closing the war view comes back here through show, which also requests the tower's state
    // again.
    _view->towerWar()->onClose = platform::whileAlive(this, [](TowerView& self, bool) { self.show(); });
    _data->patch(Mod_Tower::WAR_REPORT, m_war);
  }
  // A repeated show of an open window adds no second copy but still sends the request.
  if (!inStage()) _popupLayer->addView(self(), _layout->content());
  send(TowerEnum::PATA_REQUEST_OPEN, -1);
}

void TowerView::send(int kind, int layer, bool listen) {
  // Without listen an empty listener goes along, so the answer does not run update.
  _data->call(Mod_Tower::GET_INFO, listen ? m_update : core::DataListener{}, {kind, layer}, false);
}

void TowerView::update() {
  if (!_layout) return;
  const auto model = _data->tower();
  if (model->isStopChanged()) _layout->setIsStop(model->isStop());
  if (model->isCdTimeChanged()) _layout->setCdTime(model->cdTime());
  if (model->isLeftTimesChanged()) _layout->setLeftTimes(model->leftTimes());
  if (model->isCurrentLayerChanged()) _layout->setCurrentLayer(model->currentLayer());
  if (model->isMaxLayerChanged()) _layout->setMaxLayer(model->maxLayer());
  if (model->isLeftBuyTimesChanged()) _layout->setLeftBuyTimes(model->leftBuyTimes());
  // The change marks are cleared after the last of them is read; clearing them earlier would leave
  // the layout with old values.
  model->reset();
}

void TowerView::onWar() {
  // Reports that no fight of this window asked for are ignored, and clearing the flag lets one
  // request open one war view.
  if (!m_awaitingWar) return;
  m_awaitingWar = false;
  const auto launcher = _view->towerWar();
  launcher->warData = _data->tower()->warData();
  launcher->show();
}

void TowerView::onFight() {
  m_awaitingWar = true;
  // The fight is for the layer above the model's current one: at 11 it asks for 12.
  send(TowerEnum::PATA_REQUEST_CONTINUE, currentLayer() + 1);
}

void TowerView::onAuto() {
  send(TowerEnum::PATA_REQUEST_BEGIN, currentLayer());
  // The running state starts at once, without waiting for the answer.
  _layout->startRunning();
}

void TowerView::onSpeed() {
  const int best = _data->tower()->maxLayer();
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(TowerLang::SPEED_TO_LIMIT(), std::to_string(best - currentLayer()),
                          std::to_string(best)),
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(), [this](unsigned button) {
        if (button != shell::AlertButtonType::Yes || !_layout) return;
        send(TowerEnum::PATA_REQUEST_SPEEDUP, currentLayer());
        _layout->speedUp();
      });
}

void TowerView::onStop() { send(TowerEnum::PATA_REQUEST_STOP, currentLayer()); }

void TowerView::onReset() {
  // With no attempts left the player gets a tip and no question, and nothing is sent.
  if (_data->tower()->leftTimes() <= 0) {
    _view->showTip(TowerLang::NOT_ENOUGH_LEFT_TIMES());
    return;
  }
  _view->alert()->confirmYesOrNo(TowerLang::CONFIRM_RESET(), shell::AlertViewLang::Confirm(),
                                 shell::AlertViewLang::Cancel(), [this](unsigned button) {
                                   if (button == shell::AlertButtonType::Yes)
                                     send(TowerEnum::PATA_REQUEST_RESET, currentLayer());
                                 });
}

void TowerView::onBuyTimes() {
  // The balance is checked before the question, so a player short of ingots is not asked to
  // confirm.
  if (!_view->ingotEnough(TowerType::BUY_TIMES_EXPENSE)) return;
  _view->alert()->confirmYesOrNo(
      core::Lang::sprintf(TowerLang::CONFIRM_BUY_TIMES(), std::to_string(TowerType::BUY_TIMES_EXPENSE)),
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(), [this](unsigned button) {
        if (button == shell::AlertButtonType::Yes)
          send(TowerEnum::PATA_REQUEST_BUY_TIMES, currentLayer(), false);
      });
}

void TowerView::close() {
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  send(TowerEnum::PATA_REQUEST_CLOSE, currentLayer());
}

void TowerView::clear() {
  // Stops the layout alone; no request is sent and the model keeps its state.
  if (_layout) _layout->setIsStop(true);
}

}  // namespace challenge::tower

namespace core {

std::shared_ptr<challenge::tower::TowerView> View::tower() {
  return createObject<challenge::tower::TowerView>();
}

}  // namespace core
