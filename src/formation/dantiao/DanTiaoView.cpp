/*
 * Drives the pet duel window: builds its layout, fills it from the duel model and turns its
 * callbacks into requests. show() leads to render(), which wires a new layout, patches the UPDATE
 * listener once and ends in fullRefresh(). From then on pushes arrive in update(), line-up replies
 * in setDanTiaoCallback() and war replies in getWarDataCallback(), which starts a replay through
 * play(). close() drops the layout but not the listeners, so a later push can open the window
 * again, and entry points that may run while it is closed test _dantiao first.
 */
#include "formation/dantiao/DanTiaoView.h"

#include <utility>

#include "activity/HuoDongType.h"
#include "battle/view/DanTiaoWarView.h"
#include "character/PlayerData.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "formation/DanTiaoController.h"
#include "formation/DanTiaoEnum.h"
#include "formation/DantTiaoType.h"
#include "formation/Mod_DanTiao.h"
#include "formation/dantiao/DanTiao.h"
#include "formation/dantiao/DanTiaoConfigView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "role/AssetLoadLang.h"
#include "shell/tip/TipView.h"
#include "timedevent/WorldBossMapView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace formation::dantiao {

DanTiaoView::DanTiaoView() = default;
DanTiaoView::~DanTiaoView() = default;

void DanTiaoView::show() {
  if (_view->hasResource("DanTiao")) {
    render();
  } else {
    loadAssets("DanTiao", [this] { render(); }, role::AssetLoadLang::LOAD_DAN_TIAO());
  }
}

void DanTiaoView::render() {
  // _dantiao is null before the first opening and again after each clear(), so a reopened window
  // gets a new layout that must be given its tip service and callbacks again.
  if (!_dantiao) {
    _dantiao = core::Layout::getInstance().createLayoutObject<DanTiao>(false);
    _dantiao->setTip(&_view->tipV()->tip());
    wire();
  }
  // Kept apart from the layout test because the patch survives clear(); tied to the layout, UPDATE
  // would be patched again on each reopening.
  if (!m_listenerInstalled) {
    // Made here, not in the constructor: they hold this view weakly through its owner.
    m_updateListener = platform::whileAlive(this, [](DanTiaoView& self) { self.update(); });
    m_lineUpListener =
        platform::whileAlive(this, [](DanTiaoView& self) { self.setDanTiaoCallback(); });
    m_warListener =
        platform::whileAlive(this, [](DanTiaoView& self) { self.getWarDataCallback(); });
    _data->patch(Mod_DanTiao::UPDATE, m_updateListener);
    m_listenerInstalled = true;
  }
  // Stops a repeated show() from adding the view twice and from resetting the round of an open
  // window.
  if (inStage()) return;
  _popupLayer->addView(self(), _dantiao->content());
  const int huoDongId = _data->danTiao()->huoDongId();
  _dantiao->setTitle(core::CustomObject::field(activity::HuoDongType::getHuoDone(huoDongId), "name"));
  reposition(false);
  fullRefresh();
}

void DanTiaoView::wire() {
  _dantiao->setOnClose([this] { close(); });
  _dantiao->setOnWar([this](int panel) { onWar(panel); });
  _dantiao->setOnChangePosition(
      [this](const std::string&, int from, const std::string&, int to, int flag) {
        changePosition(from, to, flag);
      });
  _dantiao->setOnAddWarTimes([this] { addWarTimes(); });
  _dantiao->setOnViewReport([this](int id) { onViewReport(id); });
  _dantiao->setOnConfig([this] { _view->dantiaoConfig()->show(); });
  _dantiao->setOnBefore([this] {
    --_currentRound;
    pageRefresh();
  });
  _dantiao->setOnNext([this] {
    ++_currentRound;
    pageRefresh();
  });
  _dantiao->setOnOpenTimer([] {});
  _dantiao->setOnCloseTimer([this] { _view->removeFromTimerProcessList(sign()); });
}

// The signs depend on the event, the type and the player's level, and the pass state comes from
// the model. refreshWaves() asks for type 0 as the current list and type 1 as the next one.
WaveList DanTiaoView::waveList(int type) const {
  const auto model = _data->danTiao();
  WaveList list{DantTiaoType::getMonsterSignListByHuoDongId(
      model->huoDongId(), type, static_cast<int>(_data->player()->roleInfo.level))};
  list.pass = model->getHadPass(type);
  return list;
}

void DanTiaoView::refreshWaves(bool canNextWar, bool canBefore, bool canNext) {
  _dantiao->updateMonsterGroup(_currentRound, canNextWar, waveList(0), waveList(1), canBefore,
                               canNext);
}

void DanTiaoView::fullRefresh() {
  const auto model = _data->danTiao();
  // Comes first so that the strip below is drawn after the model's icons are refreshed.
  model->refreshPetIcons();
  _dantiao->updateMonsterIndex(0, model->currentMonsterGroupIndex());
  _dantiao->updatePetGroup(model->currentPetGroupInfo(), model->currentPetTotalStrength());
  _dantiao->updatePetIndex(model->currentPetIndex());
  _currentRound = 0;
  _roundLimit = 1;
  // _currentRound was just set to 0, so all three flags are false here.
  refreshWaves(false, _currentRound > 1, false);
  _dantiao->setGrowPoint(_growPoint);
}

// Derives the flags from the round. With _roundLimit at 1, round 0 gives true, false, false, and
// round 1 gives false for all three.
void DanTiaoView::pageRefresh() {
  refreshWaves(_currentRound < _roundLimit, _currentRound > 1, _currentRound + 1 < _roundLimit);
}

void DanTiaoView::update() {
  const auto model = _data->danTiao();
  // Without a layout there is nothing to redraw: the push either opens the window, where
  // fullRefresh() draws everything, or is dropped. Both ways return before reset().
  if (!_dantiao) {
    if (_ctrl->danTiaoCtrl()->autoOpen()) show();
    return;
  }
  if (model->isMonsterIndexChanged()) {
    _dantiao->updateMonsterIndex(0, model->currentMonsterGroupIndex());
  }
  // The pet strip is redrawn on each push, while the indexes and the waves are redrawn only when
  // the model reports a change.
  _dantiao->updatePetGroup(model->currentPetGroupInfo(), model->currentPetTotalStrength());
  if (model->isPetIndexChanged()) _dantiao->updatePetIndex(model->currentPetIndex());
  if (model->isRoundChanged()) {
    _currentRound = 0;
    _roundLimit = 1;
    refreshWaves(false, false, false);
  }
  // Stays after the three change tests above, which have to be read before the controller resets.
  _ctrl->danTiaoCtrl()->reset();
  _dantiao->setGrowPoint(_growPoint);
}

void DanTiaoView::onWar(int panel) {
  const auto model = _data->danTiao();
  const int waveId = DantTiaoType::waveId(model->huoDongId(), panel,
                                          static_cast<int>(_data->player()->roleInfo.level));
  // Both lists are emptied before the request goes out, so index 0 is the first report of the new
  // run when getWarDataCallback() plays it.
  model->warDataList().clear();
  model->warReportList().clear();
  _view->danTiaoWar()->warRound = waveId;
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(false);
  _data->call(Mod_DanTiao::WAR, m_warListener,
              {DanTiaoEnum::PET_DANTIAO_REQUEST_BEGIN, waveId, core::DataUtils::GUID_INVALID, -1,
               -1});
}

void DanTiaoView::getWarDataCallback() {
  // play() sets inWar, so further replies of the same run leave the replay that is under way
  // alone.
  if (!_view->danTiaoWar()->inWar) play(0, true);
}

void DanTiaoView::onViewReport(int id) {
  if (id == -1) {
    play(0, true);
  } else {
    play(id, false);
  }
}

// An index outside the list is ignored, which covers an empty list: with three reports, 0 to 2
// play. The launcher's fields are filled before show(), so it opens on the chosen report.
void DanTiaoView::play(int index, bool continuous) {
  const auto& reports = _data->danTiao()->warDataList();
  if (index < 0 || static_cast<std::size_t>(index) >= reports.size()) return;
  const auto launcher = _view->danTiaoWar();
  launcher->continuous = continuous;
  launcher->warIndex = index;
  launcher->warData = reports[static_cast<std::size_t>(index)];
  launcher->inWar = true;
  launcher->show();
  // The launcher plays nothing while the world-boss scene is shown: the mark goes again so
  // that the next report starts a replay, and the reports stay listed.
  if (_view->bossMap()->inStage()) launcher->inWar = false;
}

void DanTiaoView::changePosition(int from, int to, int flag) {
  // Only pet moves, kind 0, are sent from this window. Moving slot 1 to slot 4 sends SWITCHPET
  // with 1 and 4; the slots alone name the pets, so the GUID field holds GUID_INVALID.
  if (flag != 0) return;
  _data->call(Mod_DanTiao::SET_POSOTION, m_lineUpListener,
              {DanTiaoEnum::PET_DANTIAO_REQUEST_SWITCHPET, from, core::DataUtils::GUID_INVALID, to,
               -1},
              false);
}

void DanTiaoView::addWarTimes() {
  // The empty listener means that no method of this view runs as the callback of this request.
  _data->call(Mod_DanTiao::SET_POSOTION, {},
              {DanTiaoEnum::PET_DANTIAO_REQUEST_BUYFIGHTCOUNT, -1, core::DataUtils::GUID_INVALID,
               -1, -1});
}

void DanTiaoView::setDanTiaoCallback() {
  const auto model = _data->danTiao();
  updatePetGroupInfo(model->currentPetGroupInfo(), model->currentPetTotalStrength());
}

// The caller picks the line-up: setDanTiaoCallback() passes currentPetGroupInfo(), the line-up
// window passes getConfigInfo(). While the window is closed the call does nothing, since the next
// render() draws from the model.
void DanTiaoView::updatePetGroupInfo(const DanTiaoData::LineUp& list, std::int64_t strength) {
  if (_dantiao) _dantiao->updatePetGroup(list, strength);
}

// Expects fromIndex to be the empty slot and walks that gap to the right, swapping whole entries
// in the model's own list. With A, empty, C, D, empty and fromIndex 1, the swaps give A, C, D,
// empty, empty, and the next empty neighbour ends the loop. The bound PET_SIZE - 1 keeps i + 1
// inside the list.
void DanTiaoView::sortPets(int fromIndex) {
  DanTiaoData::LineUp& list = _data->danTiao()->currentPetGroupInfo();
  for (int i = std::max(fromIndex, 0); i < DanTiaoData::PET_SIZE - 1; ++i) {
    if (!list[i + 1].pet) break;
    std::swap(list[i], list[i + 1]);
  }
}

void DanTiaoView::openGridIndex(int index) {
  if (_dantiao) _dantiao->setOpenGridIndex(index);
}

void DanTiaoView::updateGrowPoint(int value) {
  // Stored even while the window is closed, because fullRefresh() and update() hand the kept value
  // to the layout.
  _growPoint = value;
  if (_dantiao) _dantiao->setGrowPoint(value);
}

void DanTiaoView::reposition(bool all) {
  if (!inStage()) return;
  if (all) {
    _view->toolbar()->reposition();
    return;
  }
  _dantiao->reposition(core::Structure::minStageWidth, core::Structure::minStageHeight,
                       core::Structure::maxStageWidth, core::Structure::maxStageHeight,
                       core::Structure::stageClip());
}

void DanTiaoView::close() {
  // The layer takes the view off while the layout still exists; clear() drops it afterwards.
  if (_popupLayer != nullptr) _popupLayer->closeView(*this);
  clear();
}

void DanTiaoView::clear() {
  _view->removeFromTimerProcessList(sign());
  if (!_dantiao) return;
  // Moving the pointer out makes _dantiao null before layout->clear() runs, so a call that comes
  // back into this view already finds it closed. The local keeps the layout alive until the end of
  // this method.
  const auto layout = std::move(_dantiao);
  _ui = {};
  layout->clear();
}

}  // namespace formation::dantiao

namespace core {

std::shared_ptr<formation::dantiao::DanTiaoView> View::dantiao() {
  return createObject<formation::dantiao::DanTiaoView>();
}

}  // namespace core
