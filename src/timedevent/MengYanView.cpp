/*
 * Runs the tower window through a whole visit. show() only sends requests; the enter result calls
 * Render(), which loads the movie and builds the layout, and the replies fill it. A click sends
 * the pick, its outcome opens a box, the box starts the replay, and the end of the replay scrolls
 * to a new layer or refreshes the current one. Boxes, replays and replies can end after the window
 * has closed, so the steps they lead to check m_layout or inStage() first.
 */
#include "timedevent/MengYanView.h"

#include "activity/ActivitiesView.h"
#include "battle/view/MengYanWarView.h"
#include "character/PlayerController.h"
#include "chat/ChatWinView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "timedevent/MengYan.h"
#include "timedevent/MengYanController.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanHelpView.h"
#include "timedevent/MengYanRankView.h"
#include "timedevent/MengYanViewLang.h"
#include "timedevent/Mod_MengYan.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace timedevent {

namespace {

constexpr const char* kOnceADay = "梦魇活动每天只能参与一次!";

}  // namespace

MengYanView::MengYanView() = default;
MengYanView::~MengYanView() = default;

void MengYanView::initListener() {
  if (!m_listenersMade) {
    // Made here, not in the constructor: they hold this view weakly through its owner.
    m_openListener =
        platform::whileAlive(this, [](MengYanView& self) { self.onOpenStateBack(); });
    m_detailBack = platform::whileAlive(this, [](MengYanView& self) { self.onDetailBack(); });
    m_update = platform::whileAlive(this, [](MengYanView& self) { self.update(); });
    m_listenersMade = true;
  }
  // This runs again at later scene entries, so the old subscription is cancelled before the
  // listener is added again.
  _data->cancelPatch(Mod_MengYan::UPDATE_IS_OPEN, m_openListener);
  _data->patch(Mod_MengYan::UPDATE_IS_OPEN, m_openListener);
  // The event may have opened before the subscription, in which case no switch would arrive to
  // light the strip.
  if (_data->mengYan()->isOpen) lightStrip();
}

void MengYanView::lightStrip() {
  const auto strip = _view->activities();
  strip->openActivity(hud::FunctionType::MengYan);
  strip->visibleBtnEffect(hud::FunctionType::MengYan, "", true);
}

// The strip's entry goes even when the window is not shown; the rest matters only to a player
// inside the tower.
void MengYanView::onOpenStateBack() {
  if (_data->mengYan()->isOpen) {
    lightStrip();
    return;
  }
  _view->activities()->removeActivity(hud::FunctionType::MengYan);
  if (!inStage()) return;
  const auto replay = _view->mengYanWar();
  // Takes the place of the callback that showWarReport() set, so the end of this replay closes the
  // tower instead of going on to onWarCom().
  if (replay->inStage()) {
    // The window stays until the replay closes.
    replay->onClose = platform::whileAlive(this, [](MengYanView& self, bool) { self.timeOver(); });
    return;
  }
  timeOver();
}

// Uses closeTrue() because the event is over and the player has no choice left to confirm.
void MengYanView::timeOver() {
  closeTrue();
  _view->alert()->confirm(MengYanViewLang::TimeOver());
}

void MengYanView::show() {
  if (inStage()) return;
  // The requests below pass m_detailBack, which does not exist until the listeners are made.
  if (!m_listenersMade) initListener();
  const int layer = _data->mengYan()->currLayer();
  _data->call(Mod_MengYan::REQUST_MONSTER_LIST, m_detailBack, {layer});
  requestRanking(m_detailBack);
  // Cleared so that a layout built before the first reply waits for it instead of showing the
  // values of an earlier visit.
  m_serverBack = false;
}

void MengYanView::requestRanking(const core::DataListener& callback) {
  _data->call(Mod_MengYan::REQUST_RANKING_LIST, callback,
              {_ctrl->playerCtrl()->playerId(), _data->mengYan()->currLayer()});
}

void MengYanView::Render() {
  if (_view->hasResource(MengYan::ASSET)) {
    loadComplete();
    return;
  }
  loadAssets(MengYan::ASSET, [this] { loadComplete(); }, MengYanViewLang::LoadAssets());
}

void MengYanView::loadComplete() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MengYan>(false);
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnRanking([this] { _view->mengYanRank()->switchSelf(); });
    m_layout->setOnHelp([this] { _view->mengYanHelp()->switchSelf(); });
    // The function buttons do what the toolbar's own buttons do.
    const auto toolbar = _view->toolbar();
    m_layout->setOnFunction("Character", [toolbar] { toolbar->onBody(); });
    m_layout->setOnFunction("Pack", [toolbar] { toolbar->onPack(); });
    m_layout->setOnFunction("Upgrade", [toolbar] { toolbar->onStrengthen(); });
    m_layout->setOnFunction("Research", [toolbar] { toolbar->onQiShu(); });
    m_layout->setOnFunction("Deploy", [toolbar] { toolbar->onDeploy(); });
    m_layout->setOnFunction("Vodai", [toolbar] { toolbar->onVodai(); });
    m_layout->setOnMonsterClick([this](int pos, int id) { onMonsterClick(pos, id); });
    m_layout->setOnMoveLayerCom([this] { onMoveLayerCom(); });
    m_layout->setOnShowChat([this] { _view->chatWin()->show(); });
    // Hears the monster lists that are asked for without a callback, as onMoveLayerCom() does. It
    // is added once per layout, and clear() cancels it.
    _data->patch(Mod_MengYan::REQUST_MONSTER_LIST, m_update);
  }
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    // Registered under sign(), the same key closeTrue() removes it by. The layout is tested at
    // each frame since it can be dropped on its own.
    _view->addToFrameProcessList(sign(), [this] {
      if (m_layout) m_layout->tick(static_cast<int>(_view->time2));
    });
  }
  if (m_serverBack) onDetailBack();
}

void MengYanView::onDetailBack() {
  m_serverBack = true;
  if (m_layout) update();
}

void MengYanView::update() {
  if (!m_layout) return;
  const auto ctrl = _ctrl->mengYanCtrl();
  const MengYanData& model = *_data->mengYan();
  m_layout->updataAwardList(ctrl->getAwardList());
  // Once the best layer is 3 there is nothing left to pick, so the passed state stands in for the
  // monsters.
  if (model.historyLayer == MengYanData::MAX_LAYER_INDEX) {
    m_layout->showPassed();
  } else {
    m_layout->updateMonsterList(ctrl->getMonsterList());
  }
  m_layout->updateCurrInfo(ctrl->getInfos());
  m_layout->endTimeSec(model.endTimeSec);
}

// The server gets the monster's id, while the slot is kept for showTrueModel(): a click on slot 2
// holding id 4 sends 4 and keeps 2.
void MengYanView::onMonsterClick(int pos, int id) {
  _data->call(Mod_MengYan::REQUST_FIGHT, {}, {_data->mengYan()->currLayer(), id});
  m_pickedPos = pos;
}

// Reached from the model's setIsTrue(). The true monster is revealed before the box opens, and the
// replay waits until the box is answered.
void MengYanView::onSelectedRight() {
  if (!m_layout) return;
  m_layout->showTrueModel(m_pickedPos);
  _view->alert()->confirm(MengYanViewLang::RightTip(),
                          platform::whileAlive(this, [](MengYanView& self, unsigned) {
                            self.showWarReport();
                          }));
}

void MengYanView::onSelectedWrong() {
  if (!m_layout) return;
  _view->alert()->confirm(MengYanViewLang::WrongTip(),
                          platform::whileAlive(this, [](MengYanView& self, unsigned) {
                            self.showWarReport();
                          }));
}

void MengYanView::showWarReport() {
  if (!m_layout) return;
  if (const auto& map = _view->screen()->currentMap()) map->showItemTip(false);
  const auto replay = _view->mengYanWar();
  // Read only now, after the box, so a report that arrived while it was open is the one played.
  replay->warData = _data->mengYan()->warData();
  replay->onClose = platform::whileAlive(this, [](MengYanView& self, bool) { self.onWarCom(); });
  replay->show();
}

void MengYanView::onWarCom() {
  if (!m_layout) return;
  MengYanData& model = *_data->mengYan();
  // The flag alone is not enough, as setCurrLayer() raises it for an equal value too. From 1 to 2
  // the call is moveLayer(true), from 3 to 1 moveLayer(false). Clearing the flag keeps the next
  // replay from scrolling again.
  if (model.bLayerChanged && model.oldLayer != model.currLayer()) {
    model.bLayerChanged = false;
    m_layout->moveLayer(model.oldLayer < model.currLayer());
    return;
  }
  m_layout->bShowingRuYan(false);
  update();
}

// Runs when the scroll has ended. The monsters come back through the m_update patch, the ranking
// through m_detailBack.
void MengYanView::onMoveLayerCom() {
  _data->call(Mod_MengYan::REQUST_MONSTER_LIST, {}, {_data->mengYan()->currLayer()});
  requestRanking(m_detailBack);
}

void MengYanView::close() {
  _view->alert()->confirmYesOrNo(
      MengYanViewLang::CloseConfirm(), shell::AlertViewLang::Confirm(),
      shell::AlertViewLang::Cancel(), platform::whileAlive(this, [](MengYanView& self, unsigned button) {
        // The window is tested again because the event's end may have closed it while the question
        // was open.
        if (button == shell::AlertButtonType::Yes && self.inStage()) self.closeTrue();
      }));
}

// The frame callback is removed before clear() drops the layout it ticks.
void MengYanView::closeTrue() {
  leaveWindowLayer();
  _view->removeFromFrameProcessList(sign());
  _data->call(Mod_MengYan::REQUST_QUEST, {}, {});
  clear();
}

// Also closes the help and ranking windows opened from this one. The subscription to the event's
// switch stays, so the strip keeps following the event with the window gone.
void MengYanView::clear() {
  _data->cancelPatch(Mod_MengYan::REQUST_MONSTER_LIST, m_update);
  dropLayout(m_layout);
  _view->mengYanHelp()->close();
  _view->mengYanRank()->close();
}

bool MengYanView::onEnterResult(character::PlayerData&, core::View* view, std::int32_t value) {
  if (view == nullptr) return true;
  const auto window = view->mengYan();
  // Only 1 builds the window. Each other value shows the notice, and confirming it closes a tower
  // window that is still up, without the question close() would ask.
  if (value == 1) {
    window->Render();
    return true;
  }
  view->alert()->confirm(kOnceADay, [window](unsigned) {
    if (window->inStage()) window->closeTrue();
  });
  return true;
}

// Goes through the model, whose setIsTrue() stores the outcome and then calls the window; each
// value but 1 counts as a wrong pick.
bool MengYanView::onPickResult(character::PlayerData& player, core::View*, std::int32_t value) {
  if (player.data() != nullptr) player.data()->mengYan()->setIsTrue(value == 1);
  return true;
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::MengYanView> View::mengYan() {
  return createObject<timedevent::MengYanView>();
}

}  // namespace core
