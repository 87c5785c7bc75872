/*
 * Asks for the ranking and loads the movie side by side, and whichever ends last fills the rows. A
 * reply that finds no layout leaves m_serverBack set, and loadComplete() then catches up; a reply
 * that finds one updates it directly. The rows are taken from the model through the controller,
 * not from the reply itself.
 */
#include "timedevent/MengYanRankView.h"

#include "character/PlayerController.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "platform/core/WhileAlive.h"
#include "timedevent/MengYanController.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanRank.h"
#include "timedevent/MengYanViewLang.h"
#include "timedevent/Mod_MengYan.h"

namespace timedevent {

MengYanRankView::MengYanRankView() = default;
MengYanRankView::~MengYanRankView() = default;

void MengYanRankView::show() {
  // A window already shown is redrawn from the stored list without a new request.
  if (inStage()) {
    update();
    return;
  }
  // Made once and kept, so each request passes the same listener.
  if (!m_detailBack) {
    m_detailBack = platform::whileAlive(this, [](MengYanRankView& self) { self.onDetailBack(); });
  }
  _data->call(Mod_MengYan::REQUST_RANKING_LIST, m_detailBack,
              {_ctrl->playerCtrl()->playerId(), _data->mengYan()->currLayer()});
  m_serverBack = false;
  if (_view->hasResource(MengYanRank::ASSET)) {
    loadComplete();
    return;
  }
  loadAssets(MengYanRank::ASSET, [this] { loadComplete(); }, MengYanViewLang::LoadAssets());
}

void MengYanRankView::loadComplete() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<MengYanRank>();
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
    m_layout->setOnClose([this] { close(); });
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  if (m_serverBack) onDetailBack();
}

// The listener outlives the layout, so a reply that comes after clear() only sets the flag.
void MengYanRankView::onDetailBack() {
  m_serverBack = true;
  if (m_layout) update();
}

void MengYanRankView::update() {
  if (m_layout) m_layout->update(_ctrl->mengYanCtrl()->getRankingList());
}

void MengYanRankView::close() {
  leaveWindowLayer();
  clear();
}

void MengYanRankView::clear() { dropLayout(m_layout); }

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::MengYanRankView> View::mengYanRank() {
  return createObject<timedevent::MengYanRankView>();
}

}  // namespace core
